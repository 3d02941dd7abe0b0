/*
 * Drives the character picker through routed pointer, click, key and menu events, then checks the
 * window title, the editor's selected character and colour, and sampled canvas pixels. The picker
 * canvas shows a 16 × 16 grid of 16-pixel character cells above a row of colour squares starting
 * at y 256. A table of scenarios is replayed on a freshly started fake program, one scenario per
 * case. Separate tests cover pointers far outside the grid, how the pointer cell is truncated,
 * which events redraw, the black grid lines, charset switching, and events that arrive with no
 * canvas present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/program_fixture.h"
#include "view/palette.h"
#include "view/picker_view.h"
#include "support/routed_events.h"
#include "support/test_names.h"

namespace {

// The comments on these constants give each colour's role in the picker and the colour square that
// holds it.
constexpr uint32_t Blue = rgbColour(53, 40, 121);        // glyph background, colour square 6
constexpr uint32_t LightBlue = rgbColour(108, 94, 181);  // glyph foreground, colour square 14
constexpr uint32_t Cyan = rgbColour(112, 164, 178);
constexpr uint32_t DarkRed = rgbColour(104, 55, 43);
constexpr uint32_t Brown = rgbColour(67, 57, 0);
// The inverse of light blue, entry 14 in the palette table; the selected colour square carries a
// marker drawn in the inverse of its own colour.
constexpr uint32_t MarkerOn14 = rgbColour(147, 161, 74);
// The inverse of red, entry 2, used for the marker once colour 2 is selected.
constexpr uint32_t MarkerOn2 = rgbColour(151, 200, 212);

uint32_t pickerPixel(int32_t x, int32_t y) { return canvasPixel(PickerCanvas, x, y); }

// Fills the event with the position and button mask; the last two event fields stay zero for every
// picker event sent here.
void routePickerEvent(ViewEventType type, int32_t x, int32_t y, int32_t buttons = 0) {
    routeViewEvent(PickerCanvas, type, {x, y, buttons, 0, 0});
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size check comes first because text.size() - end.size() is unsigned and would wrap if
    // end were longer than text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A single event replayed on the picker, with its type and canvas position.
struct PickerStep {
    ViewEventType type;
    int32_t x;
    int32_t y;
};

// A canvas pixel that must hold a given colour once the scenario has run.
struct PixelProbe {
    int32_t x;
    int32_t y;
    uint32_t colour;
};

// One table row: the event steps, the charset to switch to first, the expected window title
// suffix, the expected selected character index and colour, and the pixels to sample.
struct PickerScenario {
    const char* name;
    int32_t charset;
    std::vector<PickerStep> steps;
    const char* titleEnd;
    int32_t selectedIndex;
    int32_t selectedColour;
    std::vector<PixelProbe> probes;
};

// Lets googletest print a scenario by its name instead of dumping the raw bytes of the struct.
void PrintTo(const PickerScenario& scenario, std::ostream* out) { *out << scenario.name; }

class PickerScenarios : public ::testing::TestWithParam<PickerScenario> {
protected:
    void SetUp() override { startFakeProgram(); }
};

TEST_P(PickerScenarios, EndInTheExpectedLook) {
    const PickerScenario& scenario = GetParam();
    // The lower set is chosen through the menu before any step, as a user would, so the picker is
    // already redrawn with those glyphs.
    if (scenario.charset == CharsetLower) routeMenu(MenuLower);
    for (const PickerStep& step : scenario.steps)
        routePickerEvent(step.type, step.x, step.y);
    // Only the end of the title is compared, since the title is the program name followed by the
    // hovered character's suffix.
    EXPECT_PRED2(endsWith, windowTitle(), scenario.titleEnd);
    EXPECT_EQ(session.editor.selectedIndex, scenario.selectedIndex);
    EXPECT_EQ(session.editor.selectedColour, scenario.selectedColour);
    for (const PixelProbe& probe : scenario.probes)
        EXPECT_EQ(pickerPixel(probe.x, probe.y), probe.colour) << "pixel " << probe.x << "," << probe.y;
}

// Cells are 16 pixels square, so a position maps to column x / 16 and row y / 16: the click at
// (85, 40) lands in column 5, row 2, which is index 2 × 16 + 5 = 37. Colour squares sit at y 256
// to 271, so x 40 picks square 2 and x 228 square 14. The selected square's 8 × 8 marker runs from
// 228 to 235, and light blue surrounds it at 227 and 236.
INSTANTIATE_TEST_SUITE_P(
    Table, PickerScenarios,
    ::testing::Values(
        PickerScenario{"StartUp", CharsetUpper, {}, "Tegrel 0.9", 0, 14,
                       {{5, 5, Blue},          // the space glyph of cell (0, 0)
                        {0, 0, ColourGreen},   // green hover outline over the red selection
                        {0, 5, ColourGreen},
                        {15, 5, ColourGreen},
                        {5, 15, ColourGreen},
                        {20, 3, LightBlue},    // A in cell (1, 0): row 1 is 3C
                        {18, 3, Blue},
                        {32, 100, ColourBlack},
                        {100, 32, ColourBlack},
                        {100, 256, Blue},      // no line at y 256: colour square 6
                        {228, 260, MarkerOn14},
                        {235, 267, MarkerOn14},
                        {227, 263, LightBlue},
                        {236, 263, LightBlue},
                        {231, 259, LightBlue},
                        {231, 268, LightBlue}}},
        PickerScenario{"HoverReverseSpaceUpper", CharsetUpper, {{PointerMove, 5, 130}}, " char:160", 0, 14,
                       {{0, 128, ColourGreen}, {15, 143, ColourGreen}, {5, 133, LightBlue}, {15, 5, ColourRed},
                        {5, 0, ColourRed}}},
        PickerScenario{"HoverReverseSpaceLower", CharsetLower, {{PointerMove, 5, 130}}, " char:160", 0, 14,
                       {{0, 128, ColourGreen}, {5, 133, LightBlue}}},
        PickerScenario{"HoverColourBar3", CharsetUpper, {{PointerMove, 50, 260}}, " char:3", 0, 14,
                       {{48, 256, ColourGreen}, {63, 271, ColourGreen}, {55, 256, ColourGreen}, {55, 263, Cyan}}},
        // Cell (3, 3) holds code 123, empty in row 1: no green edge there.
        PickerScenario{"EnterChangesNothing", CharsetUpper, {{PointerEnter, 50, 50}}, "Tegrel 0.9", 0, 14,
                       {{15, 5, ColourGreen}, {63, 50, Blue}}},
        PickerScenario{"ClickCell5Row2", CharsetUpper, {{PointerMove, 85, 40}, {LeftClick, 85, 40}}, " char:53", 37,
                       14, {{80, 32, ColourGreen}, {95, 47, ColourGreen}, {15, 5, Blue}}},
        PickerScenario{"ClickCell5Row2ThenLeave", CharsetUpper,
                       {{PointerMove, 85, 40}, {LeftClick, 85, 40}, {PointerLeave, 300, 40}}, " char:53", 37, 14,
                       {{80, 40, ColourRed}, {95, 47, ColourRed}, {88, 32, ColourRed}}},
        PickerScenario{"ClickColour2", CharsetUpper, {{PointerMove, 40, 265}, {LeftClick, 40, 265}}, " char:2", 0, 2,
                       {{36, 260, MarkerOn2}, {43, 267, MarkerOn2}, {35, 263, DarkRed}, {228, 260, LightBlue},
                        {15, 5, ColourRed}}},
        PickerScenario{"LeaveAfterColour9", CharsetUpper, {{PointerMove, 150, 262}, {PointerLeave, 300, 262}},
                       " char:9", 0, 14,
                       {{144, 256, ColourBlack}, {159, 271, ColourBlack}, {150, 256, ColourBlack},
                        {144, 265, ColourBlack}, {150, 265, Brown}, {15, 5, ColourRed}}},
        // Dragged outside: hoverIndex -1 is entry 127 OR 128, -16 entry 112 OR 128.
        PickerScenario{"DragLeftIndexMinus1", CharsetUpper, {{PointerMove, -20, 5}}, " char:224", 0, 14,
                       {{0, 0, ColourRed}, {15, 5, ColourRed}}},
        PickerScenario{"DragAboveIndexMinus1", CharsetUpper, {{PointerMove, 250, -20}}, " char:224", 0, 14,
                       {{240, 0, ColourBlack}, {15, 5, ColourRed}}},
        PickerScenario{"DragLeftIndexMinus1Lower", CharsetLower, {{PointerMove, -20, 5}}, " char:221", 0, 14, {}},
        PickerScenario{"DragAboveCornerIndexMinus16", CharsetUpper, {{PointerMove, -5, -20}}, " char:189", 0, 14,
                       {{0, 0, ColourRed}}},
        PickerScenario{"DragJustLeftIsColumn0", CharsetUpper, {{PointerMove, -5, 40}}, " char:48", 0, 14,
                       {{0, 40, ColourGreen}, {15, 40, ColourGreen}}},
        PickerScenario{"ReleaseOutsideSelectsNothing", CharsetUpper, {{PointerMove, -20, 5}, {LeftClick, -20, 5}},
                       " char:224", 0, 14, {{15, 5, ColourRed}}}),
    [](const ::testing::TestParamInfo<PickerScenario>& info) { return std::string(info.param.name); });

using PickerView = ProgramTest;

// Each of these positions lies beyond the 256-pixel grid and the colour row, including the integer
// extremes; the whole canvas is scanned so a stray hover outline anywhere would be caught.
TEST_F(PickerView, PointerOutsideLeavesNoGreenOnTheCanvas) {
    for (const auto& [x, y] : {std::pair{-20, 5}, {250, -20}, {-5, -20}, {300, 280}, {5, 290}, {INT_MIN, INT_MAX}}) {
        routePickerEvent(PointerMove, x, y);
        const std::vector<uint32_t> image = fakeCanvasImage(PickerCanvas);
        EXPECT_EQ(std::count(image.begin(), image.end(), ColourGreen), 0) << x << "," << y;
    }
}

// The first two clicks select index 37 (column 5, row 2) and colour square 2 (x 40 / 16). Each
// later click outside must leave both unchanged, including at the integer extremes.
TEST_F(PickerView, ClicksOutsideThePickerKeepTheSelectionInRange) {
    routePickerEvent(LeftClick, 85, 40);
    routePickerEvent(LeftClick, 40, 265);
    for (const auto& [x, y] : {std::pair{-20, 5}, {260, 5}, {5, -20}, {5, 290}, {300, 270}, {-20, 265},
                               {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}}) {
        routePickerEvent(LeftClick, x, y);
        EXPECT_EQ(session.editor.selectedIndex, 37) << x << "," << y;
        EXPECT_EQ(session.editor.selectedColour, 2) << x << "," << y;
    }
}

class PickerPointerCell : public ::testing::TestWithParam<ViewEventType> {
protected:
    void SetUp() override { startFakeProgram(); }
};

// The cell is integer division by 16, which truncates toward zero: -20 / 16 gives column -1 and
// 300 / 16 gives row 18, while -15 / 16 gives column 0, not -1, and 17 / 16 gives row 1.
TEST_P(PickerPointerCell, IsSetForEveryEventTruncatingTowardZero) {
    routePickerEvent(GetParam(), -20, 300);
    EXPECT_EQ(session.editor.pointerColumn, -1);
    EXPECT_EQ(session.editor.pointerRow, 18);
    routePickerEvent(GetParam(), -15, 17);
    EXPECT_EQ(session.editor.pointerColumn, 0);
    EXPECT_EQ(session.editor.pointerRow, 1);
}

// Runs the truncation check once for each event type, so every type has to update the pointer
// cell.
INSTANTIATE_TEST_SUITE_P(AllTypes, PickerPointerCell,
                         ::testing::Values(PointerEnter, PointerMove, PointerLeave, LeftClick, RightClick, KeyDown),
                         [](const auto& info) { return viewEventTypeName(info.param); });

// Pairs each event type with the number of frames it should show: a move, a leave or a left click
// shows exactly one, and the other types show none.
TEST_F(PickerView, OnlyMoveLeaveAndClickDraw) {
    struct Expected {
        ViewEventType type;
        int64_t frames;
    };
    // The show count is read before each event, so each expectation counts only the frames that
    // event added.
    for (const Expected& e : {Expected{PointerEnter, 0}, Expected{PointerMove, 1}, Expected{PointerLeave, 1},
                              Expected{LeftClick, 1}, Expected{RightClick, 0}, Expected{KeyDown, 0}}) {
        const int64_t shown = canvasShowCount(PickerCanvas);
        routePickerEvent(e.type, 20, 20);
        EXPECT_EQ(canvasShowCount(PickerCanvas), shown + e.frames) << "type " << e.type;
    }
}

TEST_F(PickerView, GridLinesAreBlackAndTheLastColumnAndRowKeepGlyphPixels) {
    for (int32_t n = 0; n < 16; ++n)
        for (int32_t t = 0; t < 256; ++t) {
            // Cell (0, 0) carries the selection and hover outlines at startup, which cover the
            // grid line at x 0 and y 0 there.
            if (n == 0 && t < 16) continue;  // under the outlines of cell (0, 0)
            // ASSERT stops at the first wrong pixel, which keeps a broken grid from producing
            // thousands of failures.
            ASSERT_EQ(pickerPixel(16 * n, t), ColourBlack) << "x " << 16 * n << " y " << t;
            ASSERT_EQ(pickerPixel(t, 16 * n), ColourBlack) << "x " << t << " y " << 16 * n;
        }
    for (int32_t t = 1; t < 256; ++t) {
        // Multiples of 16 are grid lines, which the loop above already checks.
        if (t % 16 == 0) continue;
        // The 2 × 2 glyph squares run up to the edge: the last pixel matches its neighbour.
        EXPECT_EQ(pickerPixel(255, t), pickerPixel(254, t)) << "y " << t;
        // Pixel 255 belongs to the last 2 × 2 glyph square, so it must be a glyph colour and never
        // a grid black.
        EXPECT_TRUE(pickerPixel(255, t) == Blue || pickerPixel(255, t) == LightBlue) << "y " << t;
        EXPECT_EQ(pickerPixel(t, 255), pickerPixel(t, 254)) << "x " << t;
        EXPECT_TRUE(pickerPixel(t, 255) == Blue || pickerPixel(t, 255) == LightBlue) << "x " << t;
    }
}

// The click selects index 37; switching to the lower set must redraw once, swap the glyph at (22,
// 1), and still show the red selection outline around cell (5, 2).
TEST_F(PickerView, SwitchingTheSetRedrawsWithTheOtherGlyphsAndKeepsTheSelection) {
    routePickerEvent(LeftClick, 85, 40);
    EXPECT_EQ(pickerPixel(22, 1), LightBlue);  // A: row 0 is 18
    const int64_t shown = canvasShowCount(PickerCanvas);
    routeMenu(MenuLower);
    EXPECT_EQ(canvasShowCount(PickerCanvas), shown + 1);
    EXPECT_EQ(pickerPixel(22, 1), Blue);  // a: row 0 is empty
    EXPECT_EQ(session.editor.selectedIndex, 37);
    EXPECT_EQ(pickerPixel(80, 40), ColourRed);
    EXPECT_EQ(pickerPixel(95, 47), ColourRed);
    // With no pointer moved, the green hover outline is still drawn around cell (0, 0).
    EXPECT_EQ(pickerPixel(15, 5), ColourGreen);
}

// After resetFakePlatform there is no picker canvas, yet the title still follows the hovered cell
// and a click still selects index 37; the leave draws nothing, so the show count stays 0.
TEST_F(PickerView, WithoutACanvasTheTitleAndSelectionStillChange) {
    resetFakePlatform();
    routePickerEvent(PointerMove, 85, 40);
    EXPECT_EQ(windowTitle(), "Tegrel 0.9 char:53");
    routePickerEvent(LeftClick, 85, 40);
    EXPECT_EQ(session.editor.selectedIndex, 37);
    routePickerEvent(PointerLeave, 300, 40);
    EXPECT_EQ(canvasShowCount(PickerCanvas), 0);
}

}  // namespace
