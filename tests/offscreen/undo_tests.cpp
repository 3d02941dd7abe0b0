// Undo and redo on the real window: a pen drag made with the pointer, undone and redone with the keys,
// whichever view has the focus.
#include <QTest>

#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "model/history.h"
#include "model/picker_order.h"
#include "offscreen_fixture.h"

namespace {

// The codes of cells 1 to 6 of row 1, which the drag paints.
std::vector<int32_t> strokeCodes() {
    std::vector<int32_t> codes;
    for (int32_t column = 1; column <= 6; ++column) codes.push_back(shownScreen(session).codes[cellIndex(column, 1)]);
    return codes;
}

void pressKeys(CanvasId canvas, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(canvasWidgets[canvas], key, modifiers);
    routeQueuedEvents();
}

class KeysOnEitherView : public QtProgramTest, public ::testing::WithParamInterface<CanvasId> {};

TEST_P(KeysOnEitherView, UndoAndRedoAPenDragAsOneStep) {
    session.editor.selectedIndex = 1;
    movePointer(ScreenCanvas, {16 + 8, 24});
    pressButton(ScreenCanvas, {16 + 8, 24});
    for (int32_t column = 1; column <= 6; ++column) movePointer(ScreenCanvas, {16 * column + 9, 24});
    releaseButton(ScreenCanvas, {6 * 16 + 8, 24});
    routeQueuedEvents();
    const int32_t a = pickerScreenCode(session, 1);
    const std::vector<int32_t> painted = {a, a, a, a, a, a};
    const std::vector<int32_t> blank(6, BlankCode);
    ASSERT_EQ(strokeCodes(), painted);
    EXPECT_TRUE(menuItem(MenuUndo)->isEnabled());

    giveKeyboardFocus(ScreenCanvas);
    pressKeys(GetParam(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(strokeCodes(), blank);
    EXPECT_FALSE(menuItem(MenuUndo)->isEnabled());
    EXPECT_TRUE(menuItem(MenuRedo)->isEnabled());
    // The red outline frames cell (0, 0), as after the other menu commands that redraw.
    EXPECT_EQ(canvasWidgets[ScreenCanvas]->image.pixel(0, 5), qRgb(255, 0, 0));
    EXPECT_NE(canvasWidgets[ScreenCanvas]->image.pixel(6 * 16, 16 + 5), qRgb(255, 0, 0));
    pressKeys(GetParam(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(strokeCodes(), painted);
    pressKeys(GetParam(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(strokeCodes(), blank);
    pressKeys(GetParam(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(strokeCodes(), painted);
    EXPECT_EQ(undoStepCount(session), 1);
}

INSTANTIATE_TEST_SUITE_P(Focus, KeysOnEitherView, ::testing::Values(ScreenCanvas, PickerCanvas),
                         [](const auto& info) { return std::string(info.param == ScreenCanvas ? "ScreenView" : "Picker"); });

}  // namespace
