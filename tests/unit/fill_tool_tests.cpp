/*
 * Tests the fill tool by drawing a picture into the shown screen, filling it and checking each
 * cell's code and colour. A Sketch lists the picture as 25 strings of 40. `before` turns the
 * expected result back into the picture that existed before the fill, `drawSketch` paints that
 * picture, and `expectFilledAsSketched` checks the result cell by cell. FillToolTest's SetUp
 * selects the fill tool, index 1 and colour 3 before every test. Other tests cover the refused
 * space selection, start cells outside the grid, and random pictures compared against a plain
 * recursive fill. The last test checks that a direct `floodFill` with a space still ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/editor_session.h"
#include "app/event_loop.h"
#include "support/routed_events.h"
#include "model/fill_tool.h"
#include "model/picker_order.h"
#include "model/tool_dispatch.h"
#include "platform/canvas.h"
#include "support/program_fixture.h"
#include "support/picture_image.h"

namespace {
// The code that `drawSketch` writes for '#'. Because it is not BlankCode, it borders every fill.
constexpr uint8_t Wall = 81;
constexpr int32_t FillIndex = 1;  // screen code 1 in both sets
// The screen code that painted cells must hold. It is compared against the raw codes plane, so it
// must match what FillIndex yields in both sets.
constexpr uint8_t FillCode = 1;
// The colour that painted cells must hold, written from the editor's selectedColour.
constexpr uint8_t FillColour = 3;

// A picture drawn as 25 strings of 40: '.' a space, '#' a wall (code 81), '*' a cell the fill paints.
using Sketch = std::vector<std::string>;

// The ASSERTs here only end this helper, so the test goes on to check a picture of the wrong
// shape.
void drawSketch(const Sketch& sketch) {
    ASSERT_EQ(sketch.size(), size_t(GridRows));
    for (const std::string& line : sketch) ASSERT_EQ(line.size(), size_t(GridColumns)) << line;
    for (int32_t row = 0; row < GridRows; ++row)
        for (int32_t column = 0; column < GridColumns; ++column) {
            const int32_t cell = cellIndex(column, row);
            // Both '*' and '.' become BlankCode, so painted cells start out blank like any other
            // space.
            shownScreen(session).codes[cell] = sketch[row][column] == '#' ? Wall : BlankCode;
            // Giving every cell its own colour pattern lets the checker prove that unpainted cells
            // kept their colour and were not only recoded.
            shownScreen(session).colours[cell] = static_cast<uint8_t>(cell % 13);
        }
}

// Stops at the first wrong cell, and SCOPED_TRACE adds its column and row to the failure message.
void expectFilledAsSketched(const Sketch& sketch) {
    for (int32_t row = 0; row < GridRows; ++row)
        for (int32_t column = 0; column < GridColumns; ++column) {
            const int32_t cell = cellIndex(column, row);
            SCOPED_TRACE(::testing::Message() << "cell (" << column << "," << row << ")");
            switch (sketch[row][column]) {
                case '*':
                    ASSERT_EQ(shownScreen(session).codes[cell], FillCode);
                    ASSERT_EQ(shownScreen(session).colours[cell], FillColour);
                    break;
                case '#':
                    ASSERT_EQ(shownScreen(session).codes[cell], Wall);
                    ASSERT_EQ(shownScreen(session).colours[cell], cell % 13);
                    break;
                default:
                    ASSERT_EQ(shownScreen(session).codes[cell], BlankCode);
                    ASSERT_EQ(shownScreen(session).colours[cell], cell % 13);
            }
        }
}

// The same sketch as it is before the fill: painted cells were spaces, except the start cell.
Sketch before(Sketch sketch, int32_t startColumn, int32_t startRow, char startWas) {
    // The start cell takes `startWas` so that a case can begin with a wall under the click, as
    // StartOnAWall does.
    for (std::string& line : sketch)
        for (char& c : line)
            if (c == '*') c = '.';
    sketch[startRow][startColumn] = startWas;
    return sketch;
}

// All 25 rows hold the same line, so one column of '#' walls every row.
Sketch rows(const std::string& line) { return Sketch(GridRows, line); }

class FillToolTest : public ProgramTest {
protected:
    // Runs before each test, so every case fills with FillIndex and FillColour unless the test
    // changes them.
    void SetUp() override {
        ProgramTest::SetUp();
        session.editor.toolMode = ToolFill;
        session.editor.selectedIndex = FillIndex;
        session.editor.selectedColour = FillColour;
    }
};

// `column` and `row` give the clicked cell, `startWas` gives what it held before, and `after`
// gives the expected picture.
struct FillCase {
    const char* name;
    int32_t column;
    int32_t row;
    char startWas;
    Sketch after;
};

// Replaces whole rows, so a later pair for the same row wins over an earlier one.
Sketch withLines(Sketch sketch, std::initializer_list<std::pair<int32_t, std::string>> lines) {
    for (const auto& [row, line] : lines) sketch[row] = line;
    return sketch;
}

const std::string Open = "........................................";

// Each row of the table is one fill. For example, WallAtColumn20 clicks (30, 5) with column 20
// walled on every row. Rows join vertically, so columns 21 to 39 fill on all 25 rows. In
// StartOnAWall, the wall at (10, 10) is painted, along with the blanks at (8, 10), (9, 10), (10,
// 11) and (10, 12). The blank at (11, 9) touches only a corner, so it stays as it was.
const FillCase FillCases[] = {
    {"WallAtColumn20", 30, 5, '.', rows("....................#*******************")},
    {"WallAtColumn20FromTheLeftEdge", 0, 24, '.', rows("********************#...................")},
    {"EnclosedStartCell", 5, 5, '.',
     withLines(rows(Open), {{4, ".....#.................................."},
                            {5, "....#*#................................."},
                            {6, ".....#.................................."}})},
    // The start cell is painted whatever it holds; corners do not join areas, and code 81 walls them off.
    {"StartOnAWall", 10, 10, '#',
     withLines(rows("########################################"),
               {{5, "#####.##################################"},
                {9, "###########.############################"},
                {10, "########***#############################"},
                {11, "##########*#############################"},
                {12, "##########*#############################"}})},
    {"PocketsDoNotWrapAcrossRows", 39, 3, '.',
     withLines(rows("########################################"),
               {{3, "#####################################***"}, {4, "..######################################"}})},
    {"ClosedRing", 20, 12, '.',
     withLines(rows(Open), {{10, "..................#####................."},
                            {11, "..................#***#................."},
                            {12, "..................#***#................."},
                            {13, "..................#####................."}})},
};

// Runs the fill fixture once per FillCase.
class FillCaseTest : public FillToolTest, public ::testing::WithParamInterface<FillCase> {};

// Besides the cells, this requires exactly one more show of the screen canvas and no message.
TEST_P(FillCaseTest, PaintsTheStartCellAndItsConnectedSpaces) {
    const FillCase& c = GetParam();
    drawSketch(before(c.after, c.column, c.row, c.startWas));
    const int64_t shown = canvasShowCount(ScreenCanvas);
    toolClick(session, c.column, c.row);
    finishEvent();
    expectFilledAsSketched(c.after);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 1);
    EXPECT_TRUE(fake.messages.empty());
}

// Each case's `name` becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Table, FillCaseTest, ::testing::ValuesIn(FillCases),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// Index 128 must give code 160, the code the assertion expects. The fixture's picture is blank, so
// one click reaches every cell.
TEST_F(FillToolTest, ReverseSpaceFillsTheWholeBlankPicture) {
    session.editor.selectedIndex = 128;
    toolClick(session, 0, 0);  // nests one level per cell: 1000 deep
    finishEvent();
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(shownScreen(session).codes[cell], 160);
        ASSERT_EQ(shownScreen(session).colours[cell], FillColour);
    }
}

// Code 160 at (1, 0) and (0, 1) closes off the corner, so only (0, 0) fills and (2, 0) stays
// blank.
TEST_F(FillToolTest, ReverseSpaceIsABorderLikeAnyOtherCode) {
    shownScreen(session).codes[cellIndex(1, 0)] = 160;
    shownScreen(session).codes[cellIndex(0, 1)] = 160;
    toolClick(session, 0, 0);
    finishEvent();
    EXPECT_EQ(shownScreen(session).codes[cellIndex(0, 0)], FillCode);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(1, 0)], 160);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(2, 0)], BlankCode);
}

// The click goes through real view routing, at pixel 195 on both axes. With 16 pixels per cell,
// that is cell (12, 12). Each charset must give exactly one message, leave the picture unchanged
// and cause no redraw.
TEST_F(FillToolTest, SpaceSelectionIsRefusedWithOneMessage) {
    for (int32_t charset : {CharsetUpper, CharsetLower}) {
        shownScreen(session).charset = charset;
        session.editor.selectedIndex = 0;
        fake.messages.clear();
        const std::vector<uint8_t> picture = currentImage();
        const int64_t shown = canvasShowCount(ScreenCanvas);
        routeViewEvent(ScreenCanvas, LeftClick, {12 * 16 + 3, 12 * 16 + 3, 0, 0, 0});
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].caption, "Fill");
        EXPECT_EQ(fake.messages[0].text, "Cannot fill space!");
        EXPECT_EQ(picture, currentImage());
        EXPECT_EQ(canvasShowCount(ScreenCanvas), shown);
    }
}

// The extreme values check that the bounds tests hold even at the int32 limits.
TEST_F(FillToolTest, StartCellOutsideTheGridPaintsNothing) {
    const std::vector<uint8_t> picture = currentImage();
    const int32_t starts[][2] = {{5, 25}, {5, 26}, {-1, 5}, {40, 5}, {-1, -1}, {40, 25},
                                 {INT32_MIN, 0}, {INT32_MAX, 0}, {0, INT32_MIN}, {0, INT32_MAX}};
    for (const auto& start : starts) {
        toolClick(session, start[0], start[1]);
        finishEvent();
        ASSERT_EQ(picture, currentImage()) << start[0] << "," << start[1];
    }
    EXPECT_TRUE(fake.messages.empty());
}

// The plain recursive fill, to compare the explicit-stack one against.
void referenceFill(uint8_t* codes, uint8_t* colours, uint8_t code, uint8_t colour, int32_t column, int32_t row) {
    // Paints the current cell whatever it holds, then recurses left, right, up and down into blank
    // neighbours inside 0..39 and 0..24. It only ends because painted cells stop being BlankCode,
    // which is why the random test skips selections that give a space.
    codes[cellIndex(column, row)] = code;
    colours[cellIndex(column, row)] = colour;
    if (column > 0 && codes[cellIndex(column - 1, row)] == BlankCode)
        referenceFill(codes, colours, code, colour, column - 1, row);
    if (column < 39 && codes[cellIndex(column + 1, row)] == BlankCode)
        referenceFill(codes, colours, code, colour, column + 1, row);
    if (row > 0 && codes[cellIndex(column, row - 1)] == BlankCode)
        referenceFill(codes, colours, code, colour, column, row - 1);
    if (row < 24 && codes[cellIndex(column, row + 1)] == BlankCode)
        referenceFill(codes, colours, code, colour, column, row + 1);
}

// The fixed seed makes every trial repeatable, so a failing trial number always names the same
// picture.
TEST_F(FillToolTest, MatchesARecursiveFillOnRandomPictures) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int32_t> byte(0, 255), column(0, 39), row(0, 24), percent(0, 99);
    for (int trial = 0; trial < 400; ++trial) {
        const int32_t spaces = 40 + trial % 55;  // from scattered pockets to nearly open pictures
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            // About `spaces` percent of the cells are blank. The rest get random codes, which act
            // as borders.
            shownScreen(session).codes[cell] = percent(random) < spaces ? BlankCode : static_cast<uint8_t>(byte(random));
            shownScreen(session).colours[cell] = static_cast<uint8_t>(byte(random));
        }
        // Odd trials use charset 1 and even trials charset 0, so both index-to-code mappings are
        // compared.
        session.editor.selectedIndex = byte(random);
        shownScreen(session).charset = trial % 2;
        // A selection that gives BlankCode would make `referenceFill` recurse without end.
        if (pickerScreenCode(session, session.editor.selectedIndex) == BlankCode) continue;
        // Masking keeps the colour in 0..15.
        session.editor.selectedColour = byte(random) & 15;
        // The reference fill works on copies taken before `floodFill` changes the screen.
        uint8_t codes[CellCount], colours[CellCount];
        std::memcpy(codes, shownScreen(session).codes.data(), CellCount);
        std::memcpy(colours, shownScreen(session).colours.data(), CellCount);
        const int32_t x = column(random), y = row(random);
        referenceFill(codes, colours, static_cast<uint8_t>(pickerScreenCode(session, session.editor.selectedIndex)),
                      static_cast<uint8_t>(session.editor.selectedColour), x, y);
        // Calls the fill directly, with no tool routing, so only the fill itself is compared.
        floodFill(session, x, y);
        ASSERT_EQ(std::memcmp(codes, shownScreen(session).codes.data(), CellCount), 0) << "trial " << trial;
        ASSERT_EQ(std::memcmp(colours, shownScreen(session).colours.data(), CellCount), 0) << "trial " << trial;
    }
}

// The tool never fills with a space, but a direct call must still end rather than revisit its own spaces.
TEST_F(FillToolTest, FloodFillWithASpaceEndsAndColoursTheArea) {
    // The wall row 3 splits rows 0 to 2 from the rest, so the colour change must stop there. Only
    // colours are checked, because the codes stay spaces.
    drawSketch(withLines(rows(Open), {{3, "########################################"}}));
    session.editor.selectedIndex = 0;
    floodFill(session, 7, 1);
    for (int32_t row = 0; row < GridRows; ++row)
        for (int32_t column = 0; column < GridColumns; ++column) {
            const int32_t cell = cellIndex(column, row);
            EXPECT_EQ(shownScreen(session).colours[cell], row < 3 ? FillColour : cell % 13) << column << "," << row;
        }
}
}  // namespace
