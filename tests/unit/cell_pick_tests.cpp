// Pick with the middle button: the selection takes the cell's character and colour, in every tool.
#include <gtest/gtest.h>

#include <cstring>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "model/editor_state.h"
#include "model/history.h"
#include "model/picker_order.h"
#include "model/screen_buffer.h"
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
        screen->codePlane[cellIndex(7, 3)] = uint8_t(code);
        screen->colourPlane[cellIndex(7, 3)] = uint8_t(code % 16);
        routeView(MiddleClick, 7, 3);
        EXPECT_EQ(pickerScreenCode(editor.selectedIndex), code);
        EXPECT_EQ(editor.selectedIndex & 128, code & 128);
        EXPECT_EQ(editor.selectedColour, code % 16);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, PickEveryCode, ::testing::Values(CharsetUpper, CharsetLower),
                         [](const auto& info) { return charsetName(info.param); });

TEST_F(Pick, KnownIndicesAndTheLowBitsOfALoadedColour) {
    screen->codePlane[0] = 235;
    screen->colourPlane[0] = 17;
    routeView(MiddleClick, 0, 0);
    EXPECT_EQ(editor.selectedIndex, 200);
    EXPECT_EQ(editor.selectedColour, 1);
    routeMenu(MenuLower);
    screen->codePlane[0] = 184;
    routeView(MiddleClick, 0, 0);
    EXPECT_EQ(editor.selectedIndex, 200);
}

TEST_F(Pick, InEveryToolChangesNoCellMakesNoStepAndRedrawsThePicker) {
    screen->codePlane[cellIndex(4, 4)] = 81;
    screen->colourPlane[cellIndex(4, 4)] = 2;
    for (int32_t tool : {MenuPen, MenuLine, MenuFill, MenuText, MenuSelect}) {
        routeMenu(tool);
        editor.selectedIndex = 0;
        editor.selectedColour = 14;
        const ScreenBuffer before = *screen;
        const int64_t pickerShown = canvasShowCount(PickerCanvas);
        routeView(MiddleClick, 4, 4);
        EXPECT_EQ(pickerScreenCode(editor.selectedIndex), 81) << tool;
        EXPECT_EQ(editor.selectedColour, 2) << tool;
        EXPECT_EQ(0, std::memcmp(before.codePlane, screen->codePlane, 2 * CellCount)) << tool;
        EXPECT_EQ(canvasShowCount(PickerCanvas), pickerShown + 1) << tool;
        EXPECT_FALSE(canUndo()) << tool;
    }
}

TEST_F(Pick, OutsideTheGridChangesNothing) {
    editor.selectedIndex = 5;
    editor.selectedColour = 3;
    const int64_t pickerShown = canvasShowCount(PickerCanvas);
    routeView(MiddleClick, 6, 25);
    routeView(MiddleClick, -2, 3);
    EXPECT_EQ(editor.selectedIndex, 5);
    EXPECT_EQ(editor.selectedColour, 3);
    EXPECT_EQ(canvasShowCount(PickerCanvas), pickerShown);
}

TEST_F(Pick, ThenAPenClickPaintsThePickedCell) {
    screen->codePlane[cellIndex(1, 1)] = 160;
    screen->colourPlane[cellIndex(1, 1)] = 7;
    routeView(MiddleClick, 1, 1);
    routeView(LeftClick, 9, 9);
    EXPECT_EQ(screen->codePlane[cellIndex(9, 9)], 160);
    EXPECT_EQ(screen->colourPlane[cellIndex(9, 9)], 7);
}
