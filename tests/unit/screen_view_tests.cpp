/*
 * Checks the pixels the screen view draws: glyphs in their cell colours over the background, grey
 * dotted cell edges, the red outline of the cell under the pointer, and the strip below the
 * picture. The parameterised probes read single pixels of one fixed scene rendered once in SetUp.
 * The other tests route pointer events and menu commands through the fixture's session, then
 * compare pixels, whole canvas images or the count of shown frames. The helpers post events to the
 * screen canvas and take them from the queue, routing them when the view is meant to respond and
 * redraw as the running program would.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "support/program_fixture.h"
#include "view/palette.h"
#include "view/screen_view.h"
#include "support/routed_events.h"
#include "support/test_names.h"

namespace {

constexpr uint32_t Blue = rgbColour(53, 40, 121);  // background 6, the default
constexpr uint32_t DarkRed = rgbColour(104, 55, 43);
constexpr uint32_t White = rgbColour(255, 255, 255);
constexpr uint32_t LightBlue = rgbColour(108, 94, 181);
constexpr uint32_t Green = rgbColour(88, 141, 67);
constexpr uint32_t Orange = rgbColour(111, 79, 37);
constexpr uint32_t CanvasWhite = 0xFFFFFF;  // never drawn

// Reads a pixel of the screen canvas as last drawn; each cell is 16 pixels square, so cell (5, 3)
// starts at pixel 80, 48.
uint32_t screenPixel(int32_t x, int32_t y) { return canvasPixel(ScreenCanvas, x, y); }

// Posts the event and takes it from the queue without routing it, so the pointer position is known
// to the view but nothing is handled or redrawn; the two trailing zeros are the key and modifiers.
void takeScreenEvent(ViewEventType type, int32_t x, int32_t y, int32_t buttons = 0) {
    postViewEvent(ScreenCanvas, type, {x, y, buttons, 0, 0});
    takeNextEvent();
}

// As above, but the taken event is also routed, so the program handles it and redraws the view.
void routeScreenEvent(ViewEventType type, int32_t x, int32_t y, int32_t buttons = 0) {
    takeScreenEvent(type, x, y, buttons);
    routeEvent();
}

// Writes the shown screen directly, outside the history and without drawing; a render must follow
// before the canvas shows the change.
void setCell(int32_t column, int32_t row, uint8_t code, uint8_t colour) {
    shownScreen(session).codes[cellIndex(column, row)] = code;
    shownScreen(session).colours[cellIndex(column, row)] = colour;
}

// One probe: a named canvas pixel and the colour expected there.
struct PixelProbe {
    const char* what;
    int32_t x;
    int32_t y;
    uint32_t colour;
};

// Lets gtest print a failing probe by its description instead of its raw bytes.
void PrintTo(const PixelProbe& probe, std::ostream* out) { *out << probe.what; }

// A blank picture on background 6 with a few telling cells, the pointer over the last cell.
class ScreenViewPixels : public ::testing::TestWithParam<PixelProbe> {
protected:
    void SetUp() override {
        startFakeProgram();
        // Code 160 in colours 2, 17 and 30 fills columns 1 to 3 of row 0; the letter code 1 in
        // column 4 and the cell at (5, 3) give probes away from the top row.
        setCell(1, 0, 160, 2);
        setCell(2, 0, 160, 17);
        setCell(3, 0, 160, 30);
        setCell(4, 0, 1, 1);
        setCell(5, 3, 160, 5);
        // Taken but not routed, this move puts the pointer over the last cell, (39, 24), so the
        // render below outlines pixels 624 to 639 across and 384 to 399 down.
        takeScreenEvent(PointerMove, 639, 399);
        renderScreenView(session);
    }
};

TEST_P(ScreenViewPixels, ShowTheirColour) {
    EXPECT_EQ(screenPixel(GetParam().x, GetParam().y), GetParam().colour);
}

// Cell (c, r) spans x 16c to 16c + 15 and y 16r to 16r + 15, so probe 21, 5 lies in cell (1, 0);
// the grey dots fall on even x along each cell's top row and even y down its left column, and the
// outline is drawn over them. From y 400 down is the strip, where CanvasWhite marks a pixel the
// view never drew.
INSTANTIATE_TEST_SUITE_P(
    Probes, ScreenViewPixels,
    ::testing::Values(PixelProbe{"space cell inside", 5, 5, Blue},
                      PixelProbe{"space cell odd x on its top row", 1, 0, Blue},
                      PixelProbe{"code 160 inside", 21, 5, DarkRed},
                      PixelProbe{"code 160 last pixel", 31, 15, DarkRed},
                      PixelProbe{"code 160 top-left dot", 16, 0, ColourGrey},
                      PixelProbe{"code 160 right of the dot", 17, 0, DarkRed},
                      PixelProbe{"code 160 below the dot", 16, 1, DarkRed},
                      PixelProbe{"code 160 top row even x", 22, 0, ColourGrey},
                      PixelProbe{"code 160 left column even y", 16, 6, ColourGrey},
                      PixelProbe{"colour byte 17 as white", 37, 5, White},
                      PixelProbe{"colour byte 30 as light blue", 53, 5, LightBlue},
                      PixelProbe{"A row 1 set bit", 68, 3, White},
                      PixelProbe{"A row 1 clear bit", 67, 3, Blue},
                      PixelProbe{"cell (5, 3) top-left dot", 80, 48, ColourGrey},
                      PixelProbe{"cell (5, 3) right of the dot", 81, 48, Green},
                      PixelProbe{"cell (5, 3) below the dot", 80, 49, Green},
                      PixelProbe{"x 639 has no dots", 639, 96, Blue},
                      PixelProbe{"y 399 has no dots", 96, 399, Blue},
                      PixelProbe{"outline top left", 624, 384, ColourRed},
                      PixelProbe{"outline top right", 639, 384, ColourRed},
                      PixelProbe{"outline bottom left", 624, 399, ColourRed},
                      PixelProbe{"outline bottom right", 639, 399, ColourRed},
                      PixelProbe{"outline top edge over a dot", 630, 384, ColourRed},
                      PixelProbe{"outline left edge", 624, 391, ColourRed},
                      PixelProbe{"inside the outline", 631, 391, Blue},
                      PixelProbe{"left of the outline", 623, 391, Blue},
                      PixelProbe{"strip: vertical dotted line", 0, 402, ColourGrey},
                      PixelProbe{"strip: vertical dotted line low", 16, 420, ColourGrey},
                      PixelProbe{"strip: odd y between dots", 16, 421, CanvasWhite},
                      PixelProbe{"strip: dotted line at y 400", 2, 400, ColourGrey},
                      PixelProbe{"strip: dotted line at y 416", 6, 416, ColourGrey},
                      PixelProbe{"strip: odd x between dots", 7, 416, CanvasWhite},
                      PixelProbe{"strip: untouched", 5, 405, CanvasWhite},
                      PixelProbe{"strip: below x 639", 639, 410, CanvasWhite}),
    [](const auto& info) { return nameText(info.param.what); });


using ScreenView = ProgramTest;

// canvasShowCount counts presented frames: a render adds exactly one, and so does a routed pointer
// move, which redraws.
TEST_F(ScreenView, EachRedrawShowsOneFinishedFrame) {
    const int64_t shown = canvasShowCount(ScreenCanvas);
    renderScreenView(session);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 1);
    routeScreenEvent(PointerMove, 100, 100);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 2);
}

// With the button held at x -5 the pointer is taken as column 0 of row 2 (y 32 to 47): the outline
// and the painted reverse space both land on that cell, and pixel 7, 40 shows the glyph's light
// blue.
TEST_F(ScreenView, DragLeftOfTheViewOutlinesColumnZero) {
    session.editor.selectedIndex = 128;  // the reverse space
    routeScreenEvent(PointerMove, -5, 40, ButtonLeft);
    for (const auto& [x, y] : {std::pair{0, 40}, {15, 40}, {7, 32}, {7, 47}})
        EXPECT_EQ(screenPixel(x, y), ColourRed) << x << "," << y;
    EXPECT_EQ(shownScreen(session).codes[cellIndex(0, 2)], 160);
    EXPECT_EQ(screenPixel(7, 40), LightBlue);
}

// A pointer at y 405 is in row 25, below the picture, so the outline is drawn in the strip over x
// 96 to 111 and y 400 to 415. The background change then redraws with the outline on cell zero,
// but the strip is not cleared: only its grey dots, at 100, 400 and 96, 402, are painted again
// over the old red.
TEST_F(ScreenView, OutlineInRow25StaysInTheStripExceptUnderDots) {
    routeScreenEvent(PointerMove, 100, 405);
    for (const auto& [x, y] : {std::pair{100, 400}, {101, 400}, {96, 403}, {111, 405}, {104, 415}})
        EXPECT_EQ(screenPixel(x, y), ColourRed) << x << "," << y;
    routeMenu(MenuBackgroundBase + 2);
    EXPECT_EQ(screenPixel(15, 15), ColourRed);
    for (const auto& [x, y] : {std::pair{101, 400}, {96, 403}, {111, 405}, {104, 415}})
        EXPECT_EQ(screenPixel(x, y), ColourRed) << x << "," << y;
    EXPECT_EQ(screenPixel(100, 400), ColourGrey);
    EXPECT_EQ(screenPixel(96, 402), ColourGrey);
}

// A fresh fake program for each command, without the ProgramTest fixture.
class ScreenViewMenuRedraw : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { startFakeProgram(); }
};

// The move outlines cell (18, 12); every command in the list must redraw with the outline moved to
// cell zero, wherever the pointer is.
TEST_P(ScreenViewMenuRedraw, PutsTheOutlineOnCellZero) {
    routeScreenEvent(PointerMove, 300, 200);
    ASSERT_EQ(screenPixel(303, 200), ColourRed);
    routeMenu(GetParam());
    EXPECT_NE(screenPixel(303, 200), ColourRed);
    for (const auto& [x, y] : {std::pair{0, 7}, {15, 15}, {7, 0}})
        EXPECT_EQ(screenPixel(x, y), ColourRed) << x << "," << y;
}

// Background 6 is the one already shown, so even choosing the current background redraws.
INSTANTIATE_TEST_SUITE_P(Commands, ScreenViewMenuRedraw,
                         ::testing::Values(MenuClearScreen, MenuBackgroundBase + 3, MenuBackgroundBase + 6, MenuLower,
                                           MenuUpper),
                         [](const auto& info) { return menuIdName(info.param); });

// Background 6 is drawn first, then background 2: every picture pixel in background 6 must turn
// dark red and every other pixel, the strip included, stay as it was.
TEST_F(ScreenView, BackgroundChangeRepaintsOnlyTheZeroBitsOfGlyphs) {
    std::mt19937 random(7);
    // Foregrounds avoid the two backgrounds, so a pixel in background 6 is a 0 bit of its glyph.
    const uint8_t colours[] = {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        shownScreen(session).codes[cell] = uint8_t(random());
        shownScreen(session).colours[cell] = colours[random() % sizeof colours];
    }
    // Choosing background 6 redraws the whole view, so before holds a complete frame of the random
    // picture.
    routeMenu(MenuBackgroundBase + 6);
    const std::vector<uint32_t> before = fakeCanvasImage(ScreenCanvas);
    routeMenu(MenuBackgroundBase + 2);
    const std::vector<uint32_t> after = fakeCanvasImage(ScreenCanvas);
    int64_t repainted = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        // i / ScreenViewWidth is the pixel's row; rows from 400 on are the strip, which a
        // background change does not touch.
        const bool inPicture = i / ScreenViewWidth < 400;
        if (inPicture && before[i] == Blue) {
            ASSERT_EQ(after[i], DarkRed) << "pixel " << i;
            ++repainted;
        } else {
            ASSERT_EQ(after[i], before[i]) << "pixel " << i;
        }
    }
    // Random glyphs leave many zero bits, so a large share of the picture must change; a small
    // count would mean the background was hardly repainted.
    EXPECT_GT(repainted, 50000);
}

// 200 has low four bits 8, which draws as orange, while the stored background keeps its full value
// 200.
TEST_F(ScreenView, BackgroundAbove15UsesItsLowFourBitsAndIsKept) {
    shownScreen(session).background = 200;
    renderScreenView(session);
    EXPECT_EQ(screenPixel(5, 5), Orange);
    EXPECT_EQ(shownScreen(session).background, 200);
}

// After the platform is reset no screen canvas exists; rendering then draws and shows nothing.
TEST_F(ScreenView, WithoutACanvasNothingIsDrawn) {
    resetFakePlatform();
    renderScreenView(session);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), 0);
}

}  // namespace
