// The text tool through the real routing: the typing table, reverse, the cursor at the grid's edges, the
// cursor drawn reversed, and one undo step per typed run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "support/picture_image.h"
#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "model/history.h"
#include "model/text_tool.h"
#include "c64/typed_characters.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/program_fixture.h"
#include "support/routed_events.h"
#include "support/test_names.h"
#include "view/palette.h"

namespace {

// Routes an event to the screen canvas the same way the program does. The third field of the event
// is always 0 here.
void routeView(ViewEventType type, int32_t x, int32_t y, int32_t key = 0, int32_t modifiers = 0,
               int32_t character = 0) {
    routeViewEvent(ScreenCanvas, type, {x, y, 0, key, modifiers, character});
}

// Cells are 16 pixels square, so this clicks 3 pixels inside the cell. For example, cell (5, 7) is
// clicked at (83, 115).
void clickCell(int32_t column, int32_t row) { routeView(LeftClick, 16 * column + 3, 16 * row + 3); }

// A character as a key press: letters and digits carry their virtual key, as the platform reports them.
void type(int32_t character, int32_t modifiers = 0) {
    // A lower-case letter reports the key of its capital, so 'h' (104) gives key 72. Characters
    // other than letters and digits carry key 0 and only the character.
    const int32_t upper = character >= 'a' && character <= 'z' ? character - 32 : character;
    const bool keyed = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9');
    routeView(KeyDown, 0, 0, keyed ? upper : 0, modifiers, character);
}

void typeText(const std::string& text) {
    // Reading each byte as unsigned char keeps bytes above 127 positive.
    for (unsigned char c : text) type(c);
}

void pressKey(int32_t key, int32_t modifiers = 0) { routeView(KeyDown, 0, 0, key, modifiers, 0); }

int32_t codeAt(int32_t column, int32_t row) { return shownScreen(session).codes[cellIndex(column, row)]; }
int32_t colourAt(int32_t column, int32_t row) { return shownScreen(session).colours[cellIndex(column, row)]; }

// The expected code of every ASCII character, -1 for none, from the rules rather than the table.
int32_t expectedCode(int32_t charset, int32_t c) {
    // For example, 'H' (72) gives 8 in the upper set and 72 in the lower set. Lower-case letters
    // give 1 to 26 in both sets.
    if (c >= 'A' && c <= 'Z') return charset == CharsetLower ? c : c - 64;
    if (c >= 'a' && c <= 'z') return c - 96;
    if (c == '@') return 0;
    if (c == '[') return 27;
    if (c == ']') return 29;
    if (c == '^') return 30;
    // Space through '?' (32 to 63) keep their own value. Everything else below 128, such as '\\',
    // '_' and '{', has no code.
    if (c >= 32 && c <= 63) return c;
    return -1;
}

}  // namespace

class TypingTable : public ::testing::TestWithParam<int32_t> {};

TEST_P(TypingTable, MapsEveryCharacterByTheRules) {
    // All 128 ASCII values are checked against the rules. The pound sign gives 28, while negative
    // values, values just past ASCII and other non-ASCII characters give -1.
    for (int32_t c = 0; c < 128; ++c) EXPECT_EQ(typedScreenCode(GetParam(), c), expectedCode(GetParam(), c)) << c;
    EXPECT_EQ(typedScreenCode(GetParam(), 0xA3), 28) << "pound sign";
    for (int32_t c : {-1, 128, 0xA2, 0xE9, 0x2592, 0x1FB70}) EXPECT_EQ(typedScreenCode(GetParam(), c), -1) << c;
}

// The suite runs once per character set, and each run is named by charsetName.
INSTANTIATE_TEST_SUITE_P(BothSets, TypingTable, ::testing::Values(CharsetUpper, CharsetLower),
                         [](const auto& info) { return charsetName(info.param); });

class TextTool : public ProgramTest {
protected:
    // Choosing Text from the menu before each test sends every later click and key to the text
    // tool.
    void SetUp() override {
        ProgramTest::SetUp();
        routeMenu(MenuText);
    }
};

TEST_F(TextTool, ClickPlacesTheCursorWithoutChangingACell) {
    const Screen before = shownScreen(session);
    clickCell(5, 7);
    EXPECT_EQ(session.textCursor.column, 5);
    EXPECT_EQ(session.textCursor.row, 7);
    // Codes and colours are compared as whole screens, so any change to any cell fails the test.
    EXPECT_EQ(before.codes == shownScreen(session).codes && before.colours == shownScreen(session).colours, true);
}

// Until a click places the cursor, typing is ignored and leaves no undo step.
TEST_F(TextTool, KeysBeforeAnyClickChangeNothing) {
    const Screen before = shownScreen(session);
    typeText("HELLO");
    EXPECT_EQ(before.codes == shownScreen(session).codes && before.colours == shownScreen(session).colours, true);
    EXPECT_FALSE(canUndo(session));
}

TEST_F(TextTool, TypesAWordInTheSelectedColourInBothSets) {
    session.editor.selectedColour = 2;
    clickCell(3, 4);
    // "Hi @A!" gives 'H' 8, 'i' 9, space 32, '@' 0, 'A' 1 and '!' 33. The cursor moves one column
    // per character, from 3 to 9.
    typeText("Hi @A!");
    EXPECT_EQ((std::vector<int32_t>{codeAt(3, 4), codeAt(4, 4), codeAt(5, 4), codeAt(6, 4), codeAt(7, 4),
                                    codeAt(8, 4)}),
              (std::vector<int32_t>{8, 9, 32, 0, 1, 33}));
    EXPECT_EQ(colourAt(3, 4), 2);
    EXPECT_EQ(colourAt(8, 4), 2);
    EXPECT_EQ(session.textCursor.column, 9);
    // After switching to the lower set, 'A' gives 65 and 'b' still gives 2.
    routeMenu(MenuLower);
    clickCell(0, 0);
    typeText("Ab");
    EXPECT_EQ(codeAt(0, 0), 65);
    EXPECT_EQ(codeAt(1, 0), 2);
}

TEST_F(TextTool, OtherCharactersChangeNothingAndKeepTheCursor) {
    clickCell(3, 4);
    // Characters without a code write nothing, leave the cursor where it is and open no undo step.
    for (int32_t c : {int32_t('\\'), int32_t('_'), int32_t('{'), 0xE9, 0x2592}) type(c);
    EXPECT_EQ(codeAt(3, 4), 32);
    EXPECT_EQ(session.textCursor.column, 3);
    EXPECT_FALSE(canUndo(session));
}

TEST_F(TextTool, ControlNineAndZeroSwitchReverseAndAClickEndsIt) {
    clickCell(0, 0);
    // Control+9 turns reverse on, which adds 128, so 'A' gives 129 and '1' (49) gives 177.
    // Control+0 turns it off. The chords write nothing, so the last 'A' lands at column 2.
    type('9', ModifierControl);
    typeText("A1");
    type('0', ModifierControl);
    typeText("A");
    EXPECT_EQ(codeAt(0, 0), 129);
    EXPECT_EQ(codeAt(1, 0), 128 + 49);
    EXPECT_EQ(codeAt(2, 0), 1);
    EXPECT_EQ(codeAt(3, 0), 32) << "the Control chords type no digit";
    type('9', ModifierControl);
    clickCell(0, 1);
    typeText("A");
    EXPECT_EQ(codeAt(0, 1), 1) << "placing the cursor turns reverse off";
}

TEST_F(TextTool, TypingRunsFromColumn39ToTheNextRowAndStopsAtTheLastCell) {
    // From (38, 0), "ABC" fills columns 38 and 39 and then wraps to (0, 1). At (38, 24) the cursor
    // stays on the last cell, so 'C' and then 'D' overwrite (39, 24).
    clickCell(38, 0);
    typeText("ABC");
    EXPECT_EQ(codeAt(38, 0), 1);
    EXPECT_EQ(codeAt(39, 0), 2);
    EXPECT_EQ(codeAt(0, 1), 3);
    clickCell(38, 24);
    typeText("ABCD");
    EXPECT_EQ(codeAt(38, 24), 1);
    EXPECT_EQ(codeAt(39, 24), 4) << "the last cell is overwritten, never passed";
    EXPECT_EQ(session.textCursor.column, 39);
    EXPECT_EQ(session.textCursor.row, 24);
}

// Where an arrow key takes the cursor from a cell at the grid's edge.
struct ArrowCase {
    // The name is printed by PrintTo and used as the test's suffix.
    const char* name;
    int32_t column, row, key;
    int32_t toColumn, toRow;
};

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class Arrows : public TextTool, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, MoveTheCursorWithinTheGrid) {
    clickCell(GetParam().column, GetParam().row);
    pressKey(GetParam().key);
    EXPECT_EQ(session.textCursor.column, GetParam().toColumn);
    EXPECT_EQ(session.textCursor.row, GetParam().toRow);
    // Moving the cursor changes no cell, so it opens no undo step.
    EXPECT_FALSE(canUndo(session));
}

// Each direction has one move inside the grid and one move that stays put at the edge.
INSTANTIATE_TEST_SUITE_P(
    Edges, Arrows,
    ::testing::Values(ArrowCase{"LeftAtColumn0", 0, 5, KeyArrowLeft, 0, 5},
                      ArrowCase{"LeftInside", 7, 5, KeyArrowLeft, 6, 5},
                      ArrowCase{"RightAtColumn39", 39, 5, KeyArrowRight, 39, 5},
                      ArrowCase{"RightInside", 7, 5, KeyArrowRight, 8, 5},
                      ArrowCase{"UpAtRow0", 7, 0, KeyArrowUp, 7, 0},
                      ArrowCase{"UpInside", 7, 5, KeyArrowUp, 7, 4},
                      ArrowCase{"DownAtRow24", 7, 24, KeyArrowDown, 7, 24},
                      ArrowCase{"DownInside", 7, 5, KeyArrowDown, 7, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTool, BackspaceBlanksTheCellBeforeTheCursorKeepingItsColour) {
    // After "AB" from column 10 the cursor is at 12. Backspace moves it back to 11 and writes a
    // space there, keeping colour 5. At column 0 the cursor stays where it is.
    clickCell(10, 3);
    session.editor.selectedColour = 5;
    typeText("AB");
    pressKey(KeyBackspace);
    EXPECT_EQ(session.textCursor.column, 11);
    EXPECT_EQ(codeAt(11, 3), 32);
    EXPECT_EQ(colourAt(11, 3), 5);
    EXPECT_EQ(codeAt(10, 3), 1);
    clickCell(0, 3);
    pressKey(KeyBackspace);
    EXPECT_EQ(session.textCursor.column, 0);
    EXPECT_EQ(codeAt(0, 3), 32);
}

TEST_F(TextTool, ReturnGoesToTheNextRowInTheClickedColumnAndStopsAtRow24) {
    // Return goes to the column that was clicked (4), not the column reached by typing (6), and it
    // stops at row 24.
    clickCell(4, 22);
    typeText("AB");
    pressKey(KeyReturn);
    EXPECT_EQ(session.textCursor.column, 4);
    EXPECT_EQ(session.textCursor.row, 23);
    pressKey(KeyReturn);
    pressKey(KeyReturn);
    EXPECT_EQ(session.textCursor.row, 24);
}

TEST_F(TextTool, EverythingTypedAfterOnePlacementIsOneStep) {
    // A click opens a run, and typing, pointer moves, Backspace and Return all join it. The next
    // click starts a second run, so one undo removes "AGAIN" ((0, 0) keeps 'H', code 8) and a
    // second undo restores the starting image.
    const std::vector<uint8_t> start = currentImage();
    clickCell(0, 0);
    typeText("HELLO");
    routeView(PointerMove, 200, 200);
    pressKey(KeyBackspace);
    pressKey(KeyReturn);
    typeText("WORLD");
    EXPECT_TRUE(menuEnabled(MenuUndo)) << "the open run can be undone from the menu";
    clickCell(0, 10);
    typeText("AGAIN");
    routeMenu(MenuUndo);
    EXPECT_EQ(codeAt(0, 10), 32);
    EXPECT_EQ(codeAt(0, 0), 8);
    routeMenu(MenuUndo);
    EXPECT_EQ(start, currentImage());
    EXPECT_FALSE(canUndo(session));
}

TEST_F(TextTool, InsertAndDeleteKeepTheirMeaningAndEndTheRun) {
    clickCell(0, 0);
    typeText("AB");
    // Delete acts at the pointer cell, which is (0, 0) for this routed event. It pulls 'B' (2)
    // left and closes the typed run first, which leaves two undo steps.
    routeView(KeyDown, 0, 0, KeyDelete, 0, 0);
    EXPECT_EQ(codeAt(0, 0), 2) << "Delete at the pointer cell (0, 0) pulls the row left";
    EXPECT_EQ(undoStepCount(session), 2) << "the typed run, then the shift";
    routeMenu(MenuUndo);
    EXPECT_EQ(codeAt(0, 0), 1);
    routeMenu(MenuUndo);
    EXPECT_EQ(codeAt(0, 0), 32);
}

TEST_F(TextTool, TheCursorIsDrawnReversedUntilAnotherToolIsChosen) {
    // Cell (2, 1) starts at pixel (32, 16), so offset 7 hits the glyph pixel named below. The
    // cursor cell shows colour 14 there, while cell (3, 1) next to it shows background colour 6.
    clickCell(2, 1);
    const std::vector<uint32_t> image = fakeCanvasImage(ScreenCanvas);
    const int32_t width = 640;
    // Glyph pixel (3, 3) of the space in the cursor cell: foreground light blue, not the background.
    EXPECT_EQ(image[(16 + 7) * width + 32 + 7] & 0xFFFFFF, session.palette[14]);
    EXPECT_EQ(image[(16 + 7) * width + 48 + 7] & 0xFFFFFF, session.palette[6]);
    // Choosing Pen removes the cursor, and after a pointer move the same pixel shows the
    // background colour.
    routeMenu(MenuPen);
    EXPECT_FALSE(textCursorPlaced(session.textCursor));
    routeView(PointerMove, 300, 300);
    EXPECT_EQ(fakeCanvasImage(ScreenCanvas)[(16 + 7) * width + 32 + 7] & 0xFFFFFF, session.palette[6]);
}
