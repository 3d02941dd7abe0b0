/*
 * Tests the line tool at three levels: stepLine's cell order, collected through recordCell into
 * the shared visited list; drawLine's painting clipped to the grid; and the two-click tool driven
 * by toolClick and toolMove, with the anchor held in session.editor. paintedCells reads the result
 * back from the shown screen, and LineToolTest selects the line tool, the code and the colour
 * before each test. Random lines and lines spanning the whole 16-bit range check that stepping
 * always ends and stays well formed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "app/menu_bar.h"
#include "app/event_loop.h"
#include "app/menu_commands.h"
#include "app/editor_session.h"
#include "model/line_tool.h"
#include "model/tool_dispatch.h"
#include "platform/canvas.h"
#include "support/program_fixture.h"
#include "support/picture_image.h"
#include "support/test_names.h"

namespace {
using Cell = std::pair<int32_t, int32_t>;
using Cells = std::vector<Cell>;

// The code the tests paint with: picker index 1 is screen code 1 in both sets.
constexpr int32_t LineIndex = 1;
constexpr uint8_t LineCode = 1;
constexpr uint8_t LineColour = 7;

// Collects every cell holding LineCode and fails the test if such a cell lacks LineColour, so a
// line painted in the wrong colour is caught here.
std::set<Cell> paintedCells() {
    std::set<Cell> cells;
    for (int32_t row = 0; row < GridRows; ++row)
        for (int32_t column = 0; column < GridColumns; ++column)
            if (shownScreen(session).codes[cellIndex(column, row)] == LineCode) {
                EXPECT_EQ(shownScreen(session).colours[cellIndex(column, row)], LineColour);
                cells.insert({column, row});
            }
    return cells;
}

// Shared by recordCell and lineCells. lineCells clears it first, so each call returns only its own
// line.
Cells visited;
void recordCell(int32_t column, int32_t row) { visited.push_back({column, row}); }

Cells lineCells(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    visited.clear();
    // Coordinates are narrowed to 16 bits, and every caller keeps them within that range.
    stepLine(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2),
             recordCell);
    return visited;
}

// What every line promises: it starts at the first end and ends at the second, covers max(dx, dy) + 1
// cells, each a side or corner neighbour of the one before, and only ever moves toward the end.
void expectWellFormedLine(const Cells& cells, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The longer of the two distances sets the cell count. For example, (0,0) to (4,2) gives 4, so
    // 5 cells.
    const int32_t longer = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), Cell(x1, y1));
    EXPECT_EQ(cells.back(), Cell(x2, y2));
    if (longer == 0) {
        EXPECT_EQ(cells.size(), 2u);  // the one cell is plotted twice
        return;
    }
    ASSERT_EQ(cells.size(), size_t(longer) + 1);
    for (size_t i = 1; i < cells.size(); ++i) {
        const int32_t stepX = cells[i].first - cells[i - 1].first;
        const int32_t stepY = cells[i].second - cells[i - 1].second;
        // Each step moves at most one cell in each direction and never stands still.
        ASSERT_TRUE(std::abs(stepX) <= 1 && std::abs(stepY) <= 1 && (stepX || stepY)) << "pass " << i;
        ASSERT_TRUE(stepX == 0 || (stepX > 0) == (x2 > x1)) << "pass " << i;
        ASSERT_TRUE(stepY == 0 || (stepY > 0) == (y2 > y1)) << "pass " << i;
    }
}

// Fixture that selects the line tool with picker index 1 and colour 7 for each test.
class LineToolTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        session.editor.toolMode = ToolLine;
        session.editor.selectedIndex = LineIndex;
        session.editor.selectedColour = LineColour;
    }
};

struct LineCase {
    const char* name;
    Cell anchor;
    Cell click;
    Cells painted;
};

// Direction matters: from (4,2) to (0,0) the stepping passes (3,2) and (1,1), but the reverse line
// passes (1,0) and (3,1). Cells off the grid are dropped, as the rows past 24 in the
// AnchorBelowTheGrid cases and the negative columns in EndLeftOfTheGrid show.
const LineCase LineCases[] = {
    {"SlantFromTheFarEnd", {0, 0}, {4, 2}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
    {"SlantFromTheNearEnd", {4, 2}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {"SlantFiveByTwo", {0, 0}, {5, 2}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
    {"Horizontal", {3, 5}, {10, 5}, {{10, 5}, {9, 5}, {8, 5}, {7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
    {"Vertical", {7, 20}, {7, 14}, {{7, 14}, {7, 15}, {7, 16}, {7, 17}, {7, 18}, {7, 19}, {7, 20}}},
    {"Diagonal", {0, 0}, {3, 3}, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
    {"SameCell", {6, 6}, {6, 6}, {{6, 6}}},
    {"AnchorBelowTheGridVertical", {2, 26}, {2, 22}, {{2, 22}, {2, 23}, {2, 24}}},
    {"AnchorBelowTheGridSlanted", {4, 25}, {0, 23}, {{0, 23}, {1, 23}, {2, 24}, {3, 24}}},
    {"EndLeftOfTheGrid", {2, 3}, {-3, 3}, {{0, 3}, {1, 3}, {2, 3}}},
};

class LineCaseTest : public LineToolTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineCaseTest, SecondClickPaintsTheLineAndClearsTheAnchor) {
    const LineCase& c = GetParam();
    toolClick(session, c.anchor.first, c.anchor.second);
    finishEvent();
    // The count is taken after the first click, so exactly one redraw must come from the second.
    const int64_t shown = canvasShowCount(ScreenCanvas);
    toolClick(session, c.click.first, c.click.second);
    finishEvent();
    EXPECT_EQ(paintedCells(), std::set<Cell>(c.painted.begin(), c.painted.end()));
    EXPECT_EQ(session.editor.anchorColumn, -1);
    EXPECT_EQ(session.editor.anchorRow, -1);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 1);
    // A line wholly inside the grid is listed in stepping order, from the click to the anchor.
    const bool whole = cellInGrid(c.anchor.first, c.anchor.second) && cellInGrid(c.click.first, c.click.second);
    // Clipped lines and the doubled single cell would not match the listed cells one for one, so
    // only these are compared in order.
    if (whole && c.anchor != c.click) {
        EXPECT_EQ(lineCells(c.click.first, c.click.second, c.anchor.first, c.anchor.second), c.painted);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LineCaseTest, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(LineToolTest, FirstClickOnlySetsTheAnchor) {
    const std::vector<uint8_t> before = currentImage();
    const int64_t shown = canvasShowCount(ScreenCanvas);
    toolClick(session, 8, 9);
    finishEvent();
    EXPECT_EQ(session.editor.anchorColumn, 8);
    EXPECT_EQ(session.editor.anchorRow, 9);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown);
    EXPECT_EQ(before, currentImage());
}

TEST_F(LineToolTest, FirstClickLeftOfOrAboveTheViewSetsNoAnchor) {
    // A negative column or row, down to INT32_MIN, must leave the anchor unset.
    for (Cell cell : {Cell{-1, 3}, Cell{4, -1}, Cell{-54, -1}, Cell{INT32_MIN, 0}}) {
        toolClick(session, cell.first, cell.second);
        finishEvent();
        EXPECT_EQ(session.editor.anchorColumn, -1);
        EXPECT_EQ(session.editor.anchorRow, -1);
    }
}

TEST_F(LineToolTest, PreviewRedrawsAndLeavesThePlanesAsTheyWere) {
    std::vector<uint8_t> before(PictureImageBytes);
    // Every byte gets a distinct pattern value, so any change the preview leaves behind in the
    // image would show.
    for (int32_t i = 0; i < PictureImageBytes; ++i) before[size_t(i)] = static_cast<uint8_t>(i * 13 + 5);
    setPictureImage(before.data(), before.size());

    int64_t shown = canvasShowCount(ScreenCanvas);
    // The last argument is false here and true in the loop below, and both kinds of move redraw
    // the screen.
    toolMove(session, 20, 10, false);  // no anchor yet: a plain redraw
    finishEvent();
    EXPECT_EQ(canvasShowCount(ScreenCanvas), ++shown);

    toolClick(session, 2, 3);

    finishEvent();
    // The first click sets the anchor without a redraw.
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown);
    // The pointer positions include cells off the grid on each side. Each move must redraw, keep
    // the anchor, and leave the image bytes unchanged.
    for (const Cell& pointer : {Cell{20, 10}, Cell{0, 24}, Cell{2, 3}, Cell{-5, 30}, Cell{60, -2}}) {
        toolMove(session, pointer.first, pointer.second, true);
        finishEvent();
        EXPECT_EQ(canvasShowCount(ScreenCanvas), ++shown);
        EXPECT_EQ(before, currentImage());
        EXPECT_EQ(session.editor.anchorColumn, 2);
        EXPECT_EQ(session.editor.anchorRow, 3);
    }
}

// The anchor set at (0,0) outlives the pen, the fill tool, a clear and the lower-case set. Back in
// line mode, the next click draws the diagonal to (3,3), and only that diagonal is painted.
TEST_F(LineToolTest, AnchorSurvivesToolChangeClearAndCharacterSetSwitch) {
    toolClick(session, 0, 0);
    finishEvent();
    handleMenuCommand(MenuPen);
    finishEvent();
    toolClick(session, 20, 20);
    finishEvent();
    handleMenuCommand(MenuFill);
    finishEvent();
    handleMenuCommand(MenuClearScreen);
    finishEvent();
    handleMenuCommand(MenuLower);
    finishEvent();
    EXPECT_EQ(session.editor.anchorColumn, 0);
    EXPECT_EQ(session.editor.anchorRow, 0);
    handleMenuCommand(MenuLine);
    finishEvent();
    toolClick(session, 3, 3);
    finishEvent();
    EXPECT_EQ(paintedCells(), (std::set<Cell>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(session.editor.anchorColumn, -1);
}

TEST(LineStepping, RandomLinesAreWellFormed) {
    // A fixed seed repeats the same lines on every run. The -60..60 range reaches past the grid on
    // every side.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int32_t> coordinate(-60, 60);
    for (int i = 0; i < 5000; ++i) {
        const int32_t x1 = coordinate(random), y1 = coordinate(random);
        const int32_t x2 = coordinate(random), y2 = coordinate(random);
        SCOPED_TRACE(::testing::Message() << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")");
        expectWellFormedLine(lineCells(x1, y1, x2, y2), x1, y1, x2, y2);
        // Stops at the first fatal failure inside the helper instead of logging up to 5000 of
        // them.
        if (HasFatalFailure()) return;
    }
}

TEST_F(LineToolTest, DrawLinePaintsTheSteppedCellsInsideTheGrid) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int32_t> coordinate(-60, 60);
    for (int i = 0; i < 300; ++i) {
        const int32_t x1 = coordinate(random), y1 = coordinate(random);
        const int32_t x2 = coordinate(random), y2 = coordinate(random);
        // Only the codes are reset each round. paintedCells finds cells by code and checks their
        // colour, which drawLine sets again.
        std::memset(shownScreen(session).codes.data(), BlankCode, CellCount);
        drawLine(session, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                 static_cast<int16_t>(y2));
        std::set<Cell> expected;
        // The expected cells are the stepped cells that lie on the grid, so drawLine must clip
        // exactly as stepLine steps.
        for (const Cell& cell : lineCells(x1, y1, x2, y2))
            if (cellInGrid(cell.first, cell.second)) expected.insert(cell);
        ASSERT_EQ(paintedCells(), expected) << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
    }
}

struct FarLine {
    int32_t x1, y1, x2, y2;
};

// Ends too far apart for a 16-bit error term: the stepping must still end, after the longer distance.
class FarLineTest : public ::testing::TestWithParam<FarLine> {};

TEST_P(FarLineTest, EndsAndStaysWellFormed) {
    const FarLine& l = GetParam();
    expectWellFormedLine(lineCells(l.x1, l.y1, l.x2, l.y2), l.x1, l.y1, l.x2, l.y2);
}

// The cases reach the ends of the 16-bit range, where, for example, INT16_MIN to INT16_MAX spans
// 65535 columns, more than an int16_t holds.
INSTANTIATE_TEST_SUITE_P(Table, FarLineTest,
                         ::testing::Values(FarLine{0, 0, 10922, 3}, FarLine{0, 0, 10923, 7},
                                           FarLine{0, 0, 16384, 1}, FarLine{-20000, 5, 20000, -3},
                                           FarLine{INT16_MIN, 0, INT16_MAX, 0}, FarLine{INT16_MAX, 2, INT16_MIN, 9},
                                           FarLine{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX},
                                           FarLine{INT16_MAX, INT16_MIN, INT16_MIN, 12345},
                                           FarLine{0, INT16_MIN, 1, INT16_MAX}),
                         [](const auto& info) {
                             const FarLine& l = info.param;
                             return caseName("From_", pointName(l.x1, l.y1), "_To_", pointName(l.x2, l.y2));
                         });


TEST_F(LineToolTest, RowAcrossTheWholeCoordinateRangeCoversTheGridRow) {
    // Only columns 0 to GridColumns - 1 of row 4 may be painted, however far the ends lie.
    drawLine(session, INT16_MIN, 4, INT16_MAX, 4);
    std::set<Cell> row;
    for (int32_t column = 0; column < GridColumns; ++column) row.insert({column, 4});
    EXPECT_EQ(paintedCells(), row);
}
}  // namespace
