// The Select tool through the real routing: the rectangle of every corner order, its dashed outline, and what
// keeps or drops it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "file/raw_text_file.h"
#include "app/editor_session.h"
#include "model/history.h"
#include "model/screen_install.h"
#include "model/selection.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "support/program_fixture.h"
#include "support/routed_events.h"
#include "view/palette.h"

namespace {

// Routes one event straight to the screen canvas with no key and no modifiers.
void routeView(ViewEventType type, int32_t x, int32_t y, int32_t buttons = 0) {
    routeViewEvent(ScreenCanvas, type, {x, y, buttons, 0, 0});
}

// Press on one cell, drag through the middle of the way, release on another.
void dragCells(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow) {
    // Pixel 16c + 8 is the middle of column c, and the halfway move at 8(from + to) + 8 is a cell
    // between the two: columns 3 and 12 give x 128, in column 8. The closing LeftClick carries no
    // buttons and acts as the release.
    routeView(LeftPress, 16 * fromColumn + 8, 16 * fromRow + 8, ButtonLeft);
    routeView(PointerMove, 8 * (fromColumn + toColumn) + 8, 8 * (fromRow + toRow) + 8, ButtonLeft);
    routeView(PointerMove, 16 * toColumn + 8, 16 * toRow + 8, ButtonLeft);
    routeView(LeftClick, 16 * toColumn + 8, 16 * toRow + 8);
}

// Empty when nothing is selected, else left, top, right and bottom in cells, so one comparison
// checks both presence and all four sides.
std::vector<int32_t> selectedRectangle() {
    if (!session.selection.present) return {};
    return {session.selection.left, session.selection.top, session.selection.right, session.selection.bottom};
}

}  // namespace

class Select : public ProgramTest {
protected:
    // Each test starts with the Select tool chosen through the menu, as a user would choose it.
    void SetUp() override {
        ProgramTest::SetUp();
        routeMenu(MenuSelect);
    }
};

struct CornerCase {
    const char* name;
    int32_t fromColumn, fromRow, toColumn, toRow;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class Corners : public Select, public ::testing::WithParamInterface<CornerCase> {};

// All four drags between the corners (3, 4) and (12, 9) must store the same rectangle, with the
// smaller column and row as left and top.
TEST_P(Corners, GiveTheSameRectangle) {
    const CornerCase& c = GetParam();
    dragCells(c.fromColumn, c.fromRow, c.toColumn, c.toRow);
    EXPECT_EQ(selectedRectangle(), (std::vector<int32_t>{3, 4, 12, 9}));
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, Corners,
                         ::testing::Values(CornerCase{"TopLeftToBottomRight", 3, 4, 12, 9},
                                           CornerCase{"BottomRightToTopLeft", 12, 9, 3, 4},
                                           CornerCase{"TopRightToBottomLeft", 12, 4, 3, 9},
                                           CornerCase{"BottomLeftToTopRight", 3, 9, 12, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Select, AClickAloneSelectsOneCell) {
    // Press, midway move and release all fall on cell (7, 7), which makes a one-cell rectangle.
    dragCells(7, 7, 7, 7);
    EXPECT_EQ(selectedRectangle(), (std::vector<int32_t>{7, 7, 7, 7}));
}

TEST_F(Select, ADragBeyondTheGridStopsAtItsEdgeAndAPressOutsideSelectsNothing) {
    // The rectangle follows the held button before any release: the move to 900, 700 stops at
    // column 39 and row 24, and the move to -40, -40 stops at (0, 0), with the pressed cell (30,
    // 20) as the other corner.
    routeView(LeftPress, 16 * 30 + 8, 16 * 20 + 8, ButtonLeft);
    routeView(PointerMove, 900, 700, ButtonLeft);
    EXPECT_EQ(selectedRectangle(), (std::vector<int32_t>{30, 20, 39, 24}));
    routeView(PointerMove, -40, -40, ButtonLeft);
    EXPECT_EQ(selectedRectangle(), (std::vector<int32_t>{0, 0, 30, 20}));
    dropSelection(session);
    // y 404 is row 25, below the grid, so this press selects nothing even when the drag goes on
    // into the picture.
    routeView(LeftPress, 100, 16 * 25 + 4, ButtonLeft);
    routeView(PointerMove, 200, 200, ButtonLeft);
    routeView(LeftClick, 200, 200);
    EXPECT_TRUE(selectedRectangle().empty());
}

// The cells are compared before and after, and canUndo stays false, so selecting makes no history
// step.
TEST_F(Select, ChangesNoCellAndMakesNoStep) {
    const Screen before = shownScreen(session);
    dragCells(1, 1, 20, 20);
    EXPECT_EQ(before.codes == shownScreen(session).codes && before.colours == shownScreen(session).colours, true);
    EXPECT_FALSE(canUndo(session));
}

TEST_F(Select, OtherToolsKeepTheSelectionAndPaintAsBefore) {
    dragCells(1, 1, 2, 2);
    routeMenu(MenuPen);
    session.editor.selectedIndex = 1;
    // Pixel 80, 80 is the top-left corner of cell (5, 5), outside the selection; painting there
    // with the Pen leaves the rectangle as it was.
    routeView(LeftPress, 5 * 16, 5 * 16, ButtonLeft);
    routeView(LeftClick, 5 * 16, 5 * 16);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(5, 5)], 1);
    EXPECT_EQ(selectedRectangle(), (std::vector<int32_t>{1, 1, 2, 2}));
}

// Clear screen drops the selection, and so does installing a loaded screen whose every cell
// differs from the blank one.
TEST_F(Select, ClearScreenAndALoadDropIt) {
    dragCells(1, 1, 2, 2);
    routeMenu(MenuClearScreen);
    EXPECT_TRUE(selectedRectangle().empty());
    dragCells(1, 1, 2, 2);
    Screen loaded = blankScreen();
    std::fill(loaded.codes.begin(), loaded.codes.end(), 1);
    std::fill(loaded.colours.begin(), loaded.colours.end(), 2);
    installLoadedScreen(session, loaded);
    EXPECT_TRUE(selectedRectangle().empty());
}

TEST_F(Select, TheOutlineIsDashedBlackAndWhiteOnEveryRedraw) {
    // Cells (2, 3) to (4, 5) span pixels 32 to 79 across and 48 to 95 down. Switching to the Pen
    // and moving the pointer forces a redraw away from the Select tool, and the outline must still
    // be drawn.
    dragCells(2, 3, 4, 5);
    routeMenu(MenuPen);
    routeView(PointerMove, 600, 380);
    const std::vector<uint32_t> image = fakeCanvasImage(ScreenCanvas);
    // Rows are 640 pixels; the mask keeps only the low 24 colour bits so the top byte plays no
    // part in the comparisons.
    const auto pixel = [&](int32_t x, int32_t y) { return image[size_t(y) * 640 + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(32, 48), ColourBlack);
    EXPECT_EQ(pixel(36, 48), ColourWhite);
    EXPECT_EQ(pixel(40, 48 + 47), ColourBlack);
    EXPECT_EQ(pixel(32 + 47, 52), ColourWhite);
    EXPECT_EQ(pixel(32 + 47, 56), ColourBlack);
    EXPECT_EQ(pixel(33, 49), session.palette[6]) << "inside, the picture";
}
