// The picker on the real canvas, driven by real pointer actions and the program's own routing:
// what it shows, what the title says and what a click selects.
#include <QAction>
#include <QMenuBar>
#include <cstdio>

#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "offscreen_fixture.h"
#include "platform/canvas.h"
#include "view/glyph_set.h"
#include "view/palette.h"

namespace {

// LightBlue and Blue are the glyph foreground and background that cellShowsGlyph checks for.
const uint32_t Green = rgbColour(0, 255, 0);
const uint32_t Red = rgbColour(255, 0, 0);
const uint32_t Black = rgbColour(0, 0, 0);
const uint32_t LightBlue = rgbColour(108, 94, 181);
const uint32_t Blue = rgbColour(53, 40, 121);

std::string colourText(uint32_t colour) {
    char text[32];
    // Prints the three low bytes of a pixel, lowest first, so a mismatch shows readable numbers.
    std::snprintf(text, sizeof text, "(%u,%u,%u)", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    return text;
}

std::string pixel(int x, int y) { return colourText(canvasPixel(PickerCanvas, x, y)); }

// The colour of the 1-pixel frame of picker cell (column, row), or "mixed".
std::string frameOf(int column, int row) {
    const int left = 16 * column;
    const int top = 16 * row;
    const uint32_t first = canvasPixel(PickerCanvas, left, top);
    // Each cell is 16 by 16 pixels. The loop walks all four edges at once and compares each pixel
    // with the top-left one, so only a frame of a single colour returns that colour.
    for (int i = 0; i < 16; ++i) {
        const uint32_t edge[4] = {canvasPixel(PickerCanvas, left + i, top), canvasPixel(PickerCanvas, left + i, top + 15),
                                  canvasPixel(PickerCanvas, left, top + i), canvasPixel(PickerCanvas, left + 15, top + i)};
        for (uint32_t colour : edge)
            if (colour != first) return "mixed";
    }
    return colourText(first);
}

// True when the inside of picker cell (column, row) shows the glyph of `code`, light blue on blue.
// The last glyph column and row are left out: an outline may cover them.
bool cellShowsGlyph(int column, int row, int code) {
    for (int k = 0; k < 7; ++k)
        for (int l = 0; l < 7; ++l) {
            // A glyph is 8 bytes, one per row, with the leftmost pixel in the top bit. Each glyph
            // pixel is drawn 2 by 2, starting one pixel inside the frame, so glyph pixel (l, k) is
            // sampled at (16·column + 2l + 1, 16·row + 2k + 1).
            const bool set = session.glyphSet[code * 8 + k] & (128 >> l);
            if (canvasPixel(PickerCanvas, 16 * column + 2 * l + 1, 16 * row + 2 * k + 1) != (set ? LightBlue : Blue))
                return false;
        }
    return true;
}

int greenPixels() {
    int count = 0;
    // The picker is 256 by 272 pixels, that is 16 columns and 17 rows of cells. One green outline
    // is 16·4 − 4 = 60 pixels, so 60 means one outlined cell and 0 means none.
    for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 256; ++x) count += canvasPixel(PickerCanvas, x, y) == Green;
    return count;
}

// Example: centreOf(5, 2) is (88, 40).
QPoint centreOf(int column, int row) { return {16 * column + 8, 16 * row + 8}; }

// The pointer comes onto the picker (an enter) and moves once more (a hover).
void hover(QPoint position) {
    // The first motion onto the picker counts only as an enter, so a second motion one pixel
    // further is needed for the hover itself.
    movePointer(PickerCanvas, position - QPoint(1, 1));
    movePointer(PickerCanvas, position);
    routeQueuedEvents();
}

void clickPicker(QPoint position) {
    hover(position);
    pressButton(PickerCanvas, position);
    releaseButton(PickerCanvas, position);
    routeQueuedEvents();
}

void leaveForTheScreenView() {
    // Moving onto the screen view makes the picker see the pointer leave.
    movePointer(ScreenCanvas, {300, 100});
    routeQueuedEvents();
}

class QtPicker : public QtProgramTest {};

TEST_F(QtPicker, StartsWithTheSpaceFramedGreenAndTheLightBlueMarker) {
    EXPECT_EQ(windowTitle(), "Tegrel 0.9");
    // Interior pixels 1 to 14 of cell (0, 0) are all blue at start, inside its green frame.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) ASSERT_EQ(pixel(x, y), colourText(Blue)) << x << "," << y;
    EXPECT_TRUE(cellShowsGlyph(0, 0, 32));
    EXPECT_EQ(frameOf(0, 0), colourText(Green));
    EXPECT_EQ(greenPixels(), 60) << "only the one outline";
    // Selected colour 14 puts the marker in colour-bar column 14, x 224 to 239, in row 16, y 256
    // to 271. The 8 by 8 marker spans x 228 to 235 and y 260 to 267, and the checked area adds a
    // one-pixel light-blue ring around it.
    for (int y = 259; y <= 268; ++y)
        for (int x = 227; x <= 236; ++x) {
            const bool marker = x >= 228 && x <= 235 && y >= 260 && y <= 267;
            ASSERT_EQ(pixel(x, y), marker ? "(147,161,74)" : colourText(LightBlue)) << x << "," << y;
        }
}

TEST_F(QtPicker, FirstMotionIsAnEnterOnlyAndTheNextOneHovers) {
    // Counts how often the picker canvas is shown. The enter must not redraw, and the hover must
    // redraw exactly once.
    const int64_t shown = canvasShowCount(PickerCanvas);
    movePointer(PickerCanvas, centreOf(5, 2));
    routeQueuedEvents();
    EXPECT_EQ(windowTitle(), "Tegrel 0.9");
    EXPECT_EQ(canvasShowCount(PickerCanvas), shown);
    EXPECT_EQ(frameOf(0, 0), colourText(Green));
    movePointer(PickerCanvas, centreOf(5, 2) + QPoint(1, 1));
    routeQueuedEvents();
    EXPECT_EQ(windowTitle(), "Tegrel 0.9 char:53");
    EXPECT_EQ(canvasShowCount(PickerCanvas), shown + 1);
    EXPECT_EQ(frameOf(5, 2), colourText(Green));
    EXPECT_EQ(frameOf(0, 0), colourText(Red)) << "the selection alone";
}

struct HoverCase {
    const char* name;
    int32_t charset;
    int column;
    int row;
    const char* title;
};

// Row 16 is the colour bar, where the title shows the column number. The two sets disagree only in
// the last cell.
const HoverCase HoverCases[] = {
    {"ReverseSpaceInTheUpperSet", CharsetUpper, 0, 8, "Tegrel 0.9 char:160"},
    {"ReverseSpaceInTheLowerSet", CharsetLower, 0, 8, "Tegrel 0.9 char:160"},
    {"ColourBarColumnThree", CharsetUpper, 3, 16, "Tegrel 0.9 char:3"},
    {"ColourBarColumnThreeInTheLowerSet", CharsetLower, 3, 16, "Tegrel 0.9 char:3"},
    {"LastCellOfTheUpperSet", CharsetUpper, 15, 15, "Tegrel 0.9 char:224"},
    {"LastCellOfTheLowerSet", CharsetLower, 15, 15, "Tegrel 0.9 char:221"},
};

void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class QtPickerHover : public QtProgramTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(QtPickerHover, PutsTheCodeInTheTitleAndFramesTheCellGreen) {
    const HoverCase& c = GetParam();
    // The lower set is switched on through the real menu before hovering.
    if (c.charset == CharsetLower) chooseMenuItem(MenuLower);
    hover(centreOf(c.column, c.row));
    EXPECT_EQ(windowTitle(), c.title);
    EXPECT_EQ(frameOf(c.column, c.row), colourText(Green));
    EXPECT_EQ(greenPixels(), 60);
    EXPECT_EQ(session.editor.selectedIndex, 0) << "hovering selects nothing";
    EXPECT_EQ(session.editor.selectedColour, 14);
}

INSTANTIATE_TEST_SUITE_P(Cells, QtPickerHover, ::testing::ValuesIn(HoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtPicker, ClickedCellIsFramedGreenOverRedThenRedOnceThePointerLeaves) {
    clickPicker(centreOf(5, 2));
    // Index 37 is row 2 × 16 + column 5. In the upper set that cell shows glyph 53, the number the
    // title reported for it.
    EXPECT_EQ(session.editor.selectedIndex, 37);
    EXPECT_EQ(session.editor.selectedColour, 14);
    EXPECT_EQ(frameOf(5, 2), colourText(Green));
    EXPECT_TRUE(cellShowsGlyph(5, 2, 53));
    leaveForTheScreenView();
    EXPECT_EQ(frameOf(5, 2), colourText(Red));
    EXPECT_EQ(greenPixels(), 0);
    EXPECT_EQ(session.editor.selectedIndex, 37);
}

TEST_F(QtPicker, ClickedColourSquareMovesTheMarkerAndKeepsTheCharacter) {
    // Column 2 of the colour bar covers x 32 to 47. The check spans x 33 to 46 and y 257 to 270,
    // inside the frame, with the new 8 by 8 marker at x 36 to 43.
    clickPicker(centreOf(2, 16));
    EXPECT_EQ(session.editor.selectedColour, 2);
    EXPECT_EQ(session.editor.selectedIndex, 0);
    for (int y = 257; y <= 270; ++y)
        for (int x = 33; x <= 46; ++x) {
            const bool marker = x >= 36 && x <= 43 && y >= 260 && y <= 267;
            ASSERT_EQ(pixel(x, y), marker ? "(151,200,212)" : "(104,55,43)") << x << "," << y;
        }
    // (231, 263) lies inside the old marker in column 14.
    EXPECT_EQ(pixel(231, 263), colourText(LightBlue)) << "the old marker is gone";
    EXPECT_EQ(frameOf(0, 0), colourText(Red));
    EXPECT_EQ(frameOf(2, 16), colourText(Green));
}

TEST_F(QtPicker, LeavingAColourSquareLeavesABlackFrameOnIt) {
    hover(centreOf(9, 16));
    EXPECT_EQ(frameOf(9, 16), colourText(Green));
    leaveForTheScreenView();
    EXPECT_EQ(frameOf(9, 16), colourText(Black));
    // (152, 264) is the centre of colour square 9.
    EXPECT_EQ(pixel(152, 264), "(67,57,0)") << "the square itself stays brown";
    EXPECT_EQ(frameOf(0, 0), colourText(Red)) << "the selection is red again";
    EXPECT_EQ(windowTitle(), "Tegrel 0.9 char:9") << "leaving keeps the title";
}

// A drag that starts on the picker: the picker holds the pointer and reports it outside itself.
struct DragCase {
    const char* name;
    QPoint to;  // relative to the picker
    const char* title;
    int greenPixels;
};

// Points beyond the picker still give an index and a title. Only the first case lands on a real
// cell and draws the 60-pixel outline; the others draw none.
const DragCase DragCases[] = {
    {"JustLeftIsColumnZero", {-5, 5}, "Tegrel 0.9 char:32", 60},
    {"FartherLeftIsColumnMinusOne", {-20, 5}, "Tegrel 0.9 char:224", 0},
    {"AboveIsRowMinusOne", {5, -20}, "Tegrel 0.9 char:189", 0},
    {"BelowTheColourBar", {8, 300}, "Tegrel 0.9 char:48", 0},
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class QtPickerDrag : public QtProgramTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(QtPickerDrag, TitlesTheComputedIndexAndReleasingOutsideSelectsNothing) {
    const DragCase& c = GetParam();
    hover(centreOf(3, 1));
    pressButton(PickerCanvas, centreOf(3, 1));
    movePointer(PickerCanvas, c.to);
    routeQueuedEvents();
    EXPECT_EQ(windowTitle(), c.title);
    EXPECT_EQ(greenPixels(), c.greenPixels);
    // The press began on cell (3, 1), but releasing outside the picker must leave index 0 and
    // colour 14.
    releaseButton(PickerCanvas, c.to);
    routeQueuedEvents();
    EXPECT_EQ(session.editor.selectedIndex, 0);
    EXPECT_EQ(session.editor.selectedColour, 14);
}

INSTANTIATE_TEST_SUITE_P(Outside, QtPickerDrag, ::testing::ValuesIn(DragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtPicker, LowerRedrawsWithTheLowerSetAndKeepsTheSelectionMark) {
    clickPicker(centreOf(5, 2));
    leaveForTheScreenView();
    EXPECT_TRUE(cellShowsGlyph(1, 0, 1));
    // Picker index 160 is cell (0, 10), which shows glyph 176 in the upper order and 224 in the
    // lower one.
    EXPECT_TRUE(cellShowsGlyph(0, 10, 176)) << "picker index 160 in the upper order";
    // Pixel (23, 1) lies in the top glyph row of cell (1, 0). It is kept to show that the lower
    // set redraws that cell differently.
    const uint32_t upperA = canvasPixel(PickerCanvas, 23, 1);
    const int64_t shown = canvasShowCount(PickerCanvas);
    chooseMenuItem(MenuLower);
    EXPECT_EQ(shownScreen(session).charset, CharsetLower);
    // Choosing Lower must redraw the picker exactly once.
    EXPECT_EQ(canvasShowCount(PickerCanvas), shown + 1);
    EXPECT_TRUE(cellShowsGlyph(1, 0, 1));
    EXPECT_NE(canvasPixel(PickerCanvas, 23, 1), upperA) << "the lower-case a differs from the upper-case A";
    EXPECT_TRUE(cellShowsGlyph(0, 10, 224)) << "picker index 160 in the lower order";
    EXPECT_TRUE(cellShowsGlyph(5, 2, 69)) << "the selected cell now holds another character";
    EXPECT_EQ(session.editor.selectedIndex, 37);
    EXPECT_EQ(frameOf(5, 2), colourText(Red));
    EXPECT_EQ(frameOf(0, 0), colourText(Green)) << "a redraw outside a picker event outlines cell (0, 0)";
}

}  // namespace
