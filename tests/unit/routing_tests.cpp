/*
 * Sends view and menu events through the event router of a started fake program. It checks what
 * each one changes: the window title, cells of the shown screen, the editor state, menu check
 * marks, and how many times each canvas is shown, which counts redraws. routeView packs the
 * pointer, button, key and modifier values into the event data. The screen's cells are 16 pixels
 * square; the cases below show that pixel coordinates map to cells by truncating division, so
 * small negative values still fall in cell 0. Coordinates off the grid show '-' in the title and
 * paint nothing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <cstring>
#include <utility>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/program_fixture.h"
#include "support/routed_events.h"
#include "support/test_names.h"

namespace {
// Buttons, key and modifiers default to zero, so a pointer event needs only the view, type and
// point.
void routeView(CanvasId view, ViewEventType type, int32_t x, int32_t y, int32_t buttons = 0, int32_t key = 0,
               int32_t modifiers = 0) {
    routeViewEvent(view, type, {x, y, buttons, key, modifiers});
}

}  // namespace

using Routing = ProgramTest;

// A pointer entering alone must not show coordinates in the title or redraw the screen.
TEST_F(Routing, PointerEnterOnlyGivesTheScreenViewTheFocus) {
    const int64_t shown = canvasShowCount(ScreenCanvas);
    routeView(ScreenCanvas, PointerEnter, 200, 50);
    EXPECT_TRUE(canvasHasFocus(ScreenCanvas));
    EXPECT_EQ(windowTitle(), "Tegrel 0.9");
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown);
}

TEST_F(Routing, MoveShowsTheCellBeforeThePenPaintsIt) {
    session.editor.selectedIndex = 1;
    session.editor.selectedColour = 2;
    // x = 12*16+5 = 197 and y = 3*16+15 = 63 fall in cell (12, 3). The title shows the cell's old
    // code 32 and colour 14, so it is built before the pen changes the cell.
    routeView(ScreenCanvas, PointerMove, 12 * 16 + 5, 3 * 16 + 15, ButtonLeft);
    EXPECT_EQ(windowTitle(), "Tegrel 0.9 x:12,y:3 char=32 col:14");
    EXPECT_EQ(shownScreen(session).codes[cellIndex(12, 3)], 1);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(12, 3)], 2);
}

struct StatusCase {
    int32_t x, y;
    const char* title;
};

// Lets gtest print a case as its coordinates.
std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << "(" << c.x << ", " << c.y << ")"; }

class StatusTitle : public Routing, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTitle, ShowsTheComputedCell) {
    // Cell 999 is the last cell, (39, 24) on a 40-column grid, given values above 15 so the title
    // must print them in full.
    shownScreen(session).codes[999] = 255;
    shownScreen(session).colours[999] = 200;
    routeView(ScreenCanvas, PointerMove, GetParam().x, GetParam().y);
    EXPECT_EQ(windowTitle(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StatusTitle,
    ::testing::Values(StatusCase{0, 0, "Tegrel 0.9 x:0,y:0 char=32 col:14"},
                      StatusCase{639, 399, "Tegrel 0.9 x:39,y:24 char=255 col:200"},
                      StatusCase{-15, -1, "Tegrel 0.9 x:0,y:0 char=32 col:14"},
                      StatusCase{-16, 5, "Tegrel 0.9 x:-1,y:0 char=- col:-"},
                      StatusCase{100, 400, "Tegrel 0.9 x:6,y:25 char=- col:-"},
                      StatusCase{INT_MIN, INT_MAX, "Tegrel 0.9 x:-134217728,y:134217727 char=- col:-"}),
    [](const auto& info) { return pointName(info.param.x, info.param.y); });

TEST_F(Routing, PenMovesOutsideTheGridPaintNothing) {
    session.editor.selectedIndex = 1;
    const Screen before = shownScreen(session);
    // Each point truncates to a column or row outside 0..39 and 0..24.
    for (auto [x, y] : {std::pair{-16, 0}, {0, -16}, {640, 0}, {0, 400}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}})
        routeView(ScreenCanvas, PointerMove, x, y, ButtonLeft);
    EXPECT_EQ(before.codes, shownScreen(session).codes);
    EXPECT_EQ(before.colours, shownScreen(session).colours);
    // (-5, -5) truncates to cell (0, 0), so the pen paints cell 0 there.
    routeView(ScreenCanvas, PointerMove, -5, -5, ButtonLeft);
    EXPECT_EQ(shownScreen(session).codes[0], 1);
}

// In every tool, a right click sets the code to 32 and leaves the colour as it was.
TEST_F(Routing, RightClickErasesInEveryTool) {
    for (int32_t tool : {MenuPen, MenuLine, MenuFill, MenuText, MenuSelect}) {
        routeMenu(tool);
        shownScreen(session).codes[cellIndex(2, 1)] = 81;
        shownScreen(session).colours[cellIndex(2, 1)] = 2;
        routeView(ScreenCanvas, RightClick, 2 * 16, 16);
        EXPECT_EQ(shownScreen(session).codes[cellIndex(2, 1)], 32);
        EXPECT_EQ(shownScreen(session).colours[cellIndex(2, 1)], 2);
    }
}

// Tool commands set toolMode only: the screen is not redrawn and no tool item gets a check mark.
TEST_F(Routing, ToolItemsChangeOnlyTheTool) {
    const int64_t shown = canvasShowCount(ScreenCanvas);
    routeMenu(MenuLine);
    EXPECT_EQ(session.editor.toolMode, ToolLine);
    routeMenu(MenuFill);
    EXPECT_EQ(session.editor.toolMode, ToolFill);
    routeMenu(MenuText);
    EXPECT_EQ(session.editor.toolMode, ToolText);
    routeMenu(MenuSelect);
    EXPECT_EQ(session.editor.toolMode, ToolSelect);
    routeMenu(MenuPen);
    EXPECT_EQ(session.editor.toolMode, ToolPen);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown);
    for (int32_t id : {MenuPen, MenuLine, MenuFill, MenuText, MenuSelect}) EXPECT_FALSE(menuChecked(id));
}

// Each of the three commands redraws once, even the repeated 15, giving shown + 3. Only item 15
// ends up checked.
TEST_F(Routing, BackgroundItemsMoveTheCheckMarkAndRedraw) {
    const int64_t shown = canvasShowCount(ScreenCanvas);
    routeMenu(MenuBackgroundBase + 0);
    EXPECT_EQ(shownScreen(session).background, 0);
    routeMenu(MenuBackgroundBase + 15);
    EXPECT_EQ(shownScreen(session).background, 15);
    routeMenu(MenuBackgroundBase + 15);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 3);
    for (int n = 0; n < 16; ++n) EXPECT_EQ(menuChecked(MenuBackgroundBase + n), n == 15);
}

// Selecting the set that is already active still redraws both views, so two Lower commands add 2
// to each count.
TEST_F(Routing, CharacterSetCommandsSwapTheCheckMarksAndRedrawBothViews) {
    const int64_t screenShown = canvasShowCount(ScreenCanvas);
    const int64_t pickerShown = canvasShowCount(PickerCanvas);
    routeMenu(MenuLower);
    EXPECT_EQ(shownScreen(session).charset, CharsetLower);
    EXPECT_TRUE(menuChecked(MenuLower));
    EXPECT_FALSE(menuChecked(MenuUpper));
    routeMenu(MenuLower);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), screenShown + 2);
    EXPECT_EQ(canvasShowCount(PickerCanvas), pickerShown + 2);
    routeMenu(MenuUpper);
    EXPECT_EQ(shownScreen(session).charset, CharsetUpper);
    EXPECT_FALSE(menuChecked(MenuLower));
    EXPECT_TRUE(menuChecked(MenuUpper));
}

// Clearing shows the screen twice and changes neither anchor.
TEST_F(Routing, ClearScreenRedrawsTwiceAndKeepsTheState) {
    shownScreen(session).codes[5] = 81;
    session.editor.anchorColumn = 3;
    session.editor.anchorRow = 4;
    const int64_t shown = canvasShowCount(ScreenCanvas);
    routeMenu(MenuClearScreen);
    EXPECT_EQ(shownScreen(session).codes[5], 32);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 2);
    EXPECT_EQ(session.editor.anchorColumn, 3);
    EXPECT_EQ(session.editor.anchorRow, 4);
}

TEST_F(Routing, UnusedIdentifiersDoNothing) {
    const Screen before = shownScreen(session);
    const EditorState state = session.editor;
    // Identifiers outside the used ranges. The raw bytes of the editor state must stay as they
    // were.
    for (int32_t id : {-1, 9, 14, 31, 1000}) routeMenu(id);
    EXPECT_EQ(before.codes, shownScreen(session).codes);
    EXPECT_EQ(before.colours, shownScreen(session).colours);
    EXPECT_EQ(before.background, shownScreen(session).background);
    EXPECT_EQ(std::memcmp(&state, &session.editor, sizeof state), 0);
}

// Data of an event read through the other view comes back as zero; after a menu event, pointer
// reads give zero as well.
TEST_F(Routing, ViewDataReadsZeroForTheOtherView) {
    postViewEvent(PickerCanvas, PointerMove, {30, 40, 1, 0, 4});
    takeNextEvent();
    const ViewEventData screenData = eventData(ScreenCanvas);
    EXPECT_EQ(screenData.pointerX, 0);
    EXPECT_EQ(screenData.modifiers, 0);
    EXPECT_EQ(eventPointerPosition(PickerCanvas).x, 30);
    postMenuEvent(MenuPen);
    takeNextEvent();
    EXPECT_EQ(eventPointerPosition(PickerCanvas).y, 0);
}
