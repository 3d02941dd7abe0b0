// The fill tool on the real window: a space selection is refused in a real message box, a
// reverse space picked with a real click fills the blank picture.
#include <QAction>
#include <QMenuBar>
#include <cstring>

#include "app/menu_bar.h"
#include "dialog_answers.h"
#include "app/editor_session.h"
#include "support/picture_image.h"
#include "platform/canvas.h"

namespace {

// The pointer is moved and routed first, so the canvas knows the position before the press. The
// press and release are then routed together as one click.
void clickAt(CanvasId canvas, QPoint position) {
    movePointer(canvas, position);
    routeQueuedEvents();
    pressButton(canvas, position);
    releaseButton(canvas, position);
    routeQueuedEvents();
}

// The parameter is the character-set menu command that each test runs first.
class QtFillRefusal : public DialogTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(QtFillRefusal, SpaceSelectionShowsTheBoxAndChangesNothing) {
    // After the set is chosen, Fill starts with index 0 selected, which the asserts confirm. Index
    // 0 is the selection the message box refuses.
    chooseMenuItem(GetParam());
    chooseMenuItem(MenuFill);
    ASSERT_EQ(session.editor.toolMode, ToolFill);
    ASSERT_EQ(session.editor.selectedIndex, 0);
    movePointer(ScreenCanvas, {200, 120});
    routeQueuedEvents();
    uint8_t before[PictureImageBytes];
    // A full copy of the image is taken so the test can later show that no byte changed.
    std::memcpy(before, currentImage().data(), PictureImageBytes);
    // The screen canvas's show count before the click. If it is unchanged afterwards, the refusal
    // did not redraw the view.
    const int64_t shown = canvasShowCount(ScreenCanvas);

    // The box answer is queued before the click that raises the box.
    pressOnNextBox(QMessageBox::Ok);
    pressButton(ScreenCanvas, {200, 120});
    releaseButton(ScreenCanvas, {200, 120});
    routeQueuedEvents();

    ASSERT_EQ(seenDialogs().size(), 1u);
    const SeenDialog& box = seenDialogs()[0];
    EXPECT_EQ(box.title, "Fill");
    EXPECT_EQ(box.text, "Cannot fill space!");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(std::memcmp(before, currentImage().data(), PictureImageBytes), 0);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown) << "the screen view is not redrawn";
}

// The name generator gives each test an "Upper" or "Lower" suffix.
INSTANTIATE_TEST_SUITE_P(BothSets, QtFillRefusal, ::testing::Values(MenuUpper, MenuLower),
                         [](const auto& info) { return info.param == MenuUpper ? "Upper" : "Lower"; });

class QtFillReverseSpace : public DialogTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(QtFillReverseSpace, PickedWithAClickFillsTheBlankPicture) {
    chooseMenuItem(GetParam());
    chooseMenuItem(MenuFill);
    // Picker point (8, 136) selects index 128, as the assert checks. The click on the screen then
    // fills every cell with code 160 and colour 14.
    clickAt(PickerCanvas, {8, 136});
    ASSERT_EQ(session.editor.selectedIndex, 128);
    const int64_t shown = canvasShowCount(ScreenCanvas);
    clickAt(ScreenCanvas, {200, 120});
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(shownScreen(session).codes[cell], 160) << "cell " << cell;
        ASSERT_EQ(shownScreen(session).colours[cell], 14) << "cell " << cell;
    }
    // Unlike the refusal, a fill that succeeds redraws the screen view.
    EXPECT_GT(canvasShowCount(ScreenCanvas), shown);
    EXPECT_TRUE(seenDialogs().empty());
}

INSTANTIATE_TEST_SUITE_P(BothSets, QtFillReverseSpace, ::testing::Values(MenuUpper, MenuLower),
                         [](const auto& info) { return info.param == MenuUpper ? "Upper" : "Lower"; });

}  // namespace
