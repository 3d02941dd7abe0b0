// Pick with the middle button: the selection takes the cell's character and colour, in every tool.
#include <gtest/gtest.h>

#include <cstring>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "model/history.h"
#include "model/picker_order.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "support/program_fixture.h"
#include "support/routed_events.h"
#include "support/test_names.h"

namespace {

void routeView(ViewEventType type, int32_t column, int32_t row) {
    routeViewEvent(ScreenCanvas, type, {16 * column + 8, 16 * row + 8, 0, 0, 0});
}

}  // namespace

using Pick = ProgramTest;

class PickEveryCode : public ProgramTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PickEveryCode, SelectsTheIndexThatShowsTheCellsCode) {
    routeMenu(GetParam() == CharsetLower ? MenuLower : MenuUpper);
    for (int32_t code = 0; code < 256; ++code) {
        shownScreen(session).codes[cellIndex(7, 3)] = uint8_t(code);
        shownScreen(session).colours[cellIndex(7, 3)] = uint8_t(code % 16);
        routeView(MiddleClick, 7, 3);
        EXPECT_EQ(pickerScreenCode(session, session.editor.selectedIndex), code);
        EXPECT_EQ(session.editor.selectedIndex & 128, code & 128);
        EXPECT_EQ(session.editor.selectedColour, code % 16);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, PickEveryCode, ::testing::Values(CharsetUpper, CharsetLower),
                         [](const auto& info) { return charsetName(info.param); });

TEST_F(Pick, KnownIndicesAndTheLowBitsOfALoadedColour) {
    shownScreen(session).codes[0] = 235;
    shownScreen(session).colours[0] = 17;
    routeView(MiddleClick, 0, 0);
    EXPECT_EQ(session.editor.selectedIndex, 200);
    EXPECT_EQ(session.editor.selectedColour, 1);
    routeMenu(MenuLower);
    shownScreen(session).codes[0] = 184;
    routeView(MiddleClick, 0, 0);
    EXPECT_EQ(session.editor.selectedIndex, 200);
}

TEST_F(Pick, InEveryToolChangesNoCellMakesNoStepAndRedrawsThePicker) {
    shownScreen(session).codes[cellIndex(4, 4)] = 81;
    shownScreen(session).colours[cellIndex(4, 4)] = 2;
    for (int32_t tool : {MenuPen, MenuLine, MenuFill, MenuText, MenuSelect}) {
        routeMenu(tool);
        session.editor.selectedIndex = 0;
        session.editor.selectedColour = 14;
        const Screen before = shownScreen(session);
        const int64_t pickerShown = canvasShowCount(PickerCanvas);
        routeView(MiddleClick, 4, 4);
        EXPECT_EQ(pickerScreenCode(session, session.editor.selectedIndex), 81) << tool;
        EXPECT_EQ(session.editor.selectedColour, 2) << tool;
        EXPECT_EQ(before.codes == shownScreen(session).codes && before.colours == shownScreen(session).colours, true) << tool;
        EXPECT_EQ(canvasShowCount(PickerCanvas), pickerShown + 1) << tool;
        EXPECT_FALSE(canUndo(session)) << tool;
    }
}

TEST_F(Pick, OutsideTheGridChangesNothing) {
    session.editor.selectedIndex = 5;
    session.editor.selectedColour = 3;
    const int64_t pickerShown = canvasShowCount(PickerCanvas);
    routeView(MiddleClick, 6, 25);
    routeView(MiddleClick, -2, 3);
    EXPECT_EQ(session.editor.selectedIndex, 5);
    EXPECT_EQ(session.editor.selectedColour, 3);
    EXPECT_EQ(canvasShowCount(PickerCanvas), pickerShown);
}

TEST_F(Pick, ThenAPenClickPaintsThePickedCell) {
    shownScreen(session).codes[cellIndex(1, 1)] = 160;
    shownScreen(session).colours[cellIndex(1, 1)] = 7;
    routeView(MiddleClick, 1, 1);
    routeView(LeftClick, 9, 9);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(9, 9)], 160);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(9, 9)], 7);
}
