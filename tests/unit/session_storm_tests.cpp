// Random edits, commands, undos and redos through the real routing, the whole document checked after every
// event against a plain model of what each command is documented to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/editor_session.h"
#include "app/menu_bar.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/fake_platform.h"
#include "support/program_fixture.h"
#include "support/routed_events.h"
#include "support/test_names.h"

namespace {

// The model's grid: 40 columns by 25 rows, each cell at column + 40 × row.
constexpr int32_t Columns = 40;
constexpr int32_t Rows = 25;
constexpr uint8_t SpaceCode = 32;
constexpr uint8_t ClearedColour = 14;

// The model of one screen, in step with the fields documentDifference compares; startingDocument
// fills the cells, and the defaults give background 6, border 14 and the upper-case set.
struct ExpectedScreen {
    std::array<uint8_t, Columns * Rows> codes;
    std::array<uint8_t, Columns * Rows> colours;
    int32_t background = 6;
    int32_t border = 14;
    int32_t charset = CharsetUpper;
};

// shown is the index in screens of the screen the editor shows.
struct ExpectedDocument {
    std::vector<ExpectedScreen> screens;
    int32_t shown = 0;
};

// What the editor starts with: one screen of spaces in colour 14 on blue inside a light blue border.
ExpectedDocument startingDocument() {
    ExpectedScreen screen;
    screen.codes.fill(SpaceCode);
    screen.colours.fill(ClearedColour);
    return {{screen}, 0};
}

// The cell index used by every reference procedure: at(3, 2) is 83.
int32_t at(int32_t column, int32_t row) { return column + Columns * row; }

// What the history keeps: the cells and backgrounds, not the character sets.
bool samePicture(const ExpectedDocument& a, const ExpectedDocument& b) {
    // Border and character set are left out as well, so neither can make a step nor be brought
    // back by undo.
    if (a.screens.size() != b.screens.size()) return false;
    for (size_t i = 0; i < a.screens.size(); ++i)
        if (a.screens[i].codes != b.screens[i].codes || a.screens[i].colours != b.screens[i].colours ||
            a.screens[i].background != b.screens[i].background)
            return false;
    return true;
}

// Picker positions whose code is the same in both sets: space, A, B, E, Z, full stop, exclamation mark, and
// the reverse forms of space, A and Z.
struct KnownPickerCell {
    int32_t index;
    uint8_t code;
};
// A picker index is column + 16 × row, so index 128 is column 0 of row 8; each pair gives the code
// the click selects.
constexpr KnownPickerCell KnownPickerCells[] = {{0, 32},  {1, 1},   {2, 2},     {5, 5},     {26, 26},
                                                {27, 46}, {30, 33}, {128, 160}, {129, 129}, {154, 154}};

struct Storm {
    // The seed the storm started from, repeated in every failure message.
    uint32_t seed = 0;
    std::mt19937 random;
    ExpectedDocument document = startingDocument();
    std::vector<ExpectedDocument> steps = {startingDocument()};  // the document after each step, oldest first
    size_t done = 0;                                             // steps[done] is the one shown
    bool runOpen = false;  // a pen drag or typed run under way: its step is made once it ends
    // What the test chose, as the user would remember it.
    int32_t tool = MenuPen;
    uint8_t selectedCode = SpaceCode;
    uint8_t selectedColour = ClearedColour;
    bool selectionPresent = false;
    // The selection in cells, inclusive on all sides, meaningful only while selectionPresent is
    // set.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The typing cursor, and the column a Return goes back to.
    int32_t cursorColumn = 0, cursorRow = 0, clickColumn = 0;
    // Set by Control+9 for the rest of a typed run, adding 128 to each typed code.
    bool reverse = false;
    // Where the storm is, for the failure message.
    int32_t step = 0;
    std::string operation;
    // The first failure only; later ones are dropped so the message points at the earliest
    // divergence.
    std::string failure;
    // Counts of what the storm did, checked at the end to show it covered deep undo, redo, fills,
    // refusals and cuts.
    int64_t undone = 0, redone = 0, refusedFills = 0, fills = 0, cuts = 0;
};

// The model's shown screen, the one every operation edits.
ExpectedScreen& shown(Storm& storm) { return storm.document.screens[size_t(storm.document.shown)]; }

// Modulo of the 32-bit generator; bound must be above zero.
int32_t randomBelow(Storm& storm, int32_t bound) { return int32_t(storm.random() % uint32_t(bound)); }

std::string cellText(int32_t column, int32_t row) {
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// A changed picture is one step and drops what could have been redone; an unchanged one makes none.
void recordStep(Storm& storm) {
    // Any open run ends here, whether or not it changed the picture.
    storm.runOpen = false;
    // A picture equal to the current step makes no step, so a refused fill or a cut without a
    // selection adds nothing.
    if (samePicture(storm.document, storm.steps[storm.done])) return;
    // Steps after done can no longer be redone: with 5 steps and done at 2, they shrink to 3, the
    // new one makes 4 and done becomes 3.
    storm.steps.resize(storm.done + 1);
    storm.steps.push_back(storm.document);
    ++storm.done;
}

// Undo and redo bring back a step's cells and background; the character set stays as chosen.
void showStep(Storm& storm) {
    // History leaves the character set out, so it is carried over to the step brought back.
    const int32_t charset = shown(storm).charset;
    storm.document = storm.steps[storm.done];
    shown(storm).charset = charset;
}

std::string documentDifference(const ExpectedDocument& expected) {
    // Compares the session's document with the model field by field, screen count and shown index
    // first, then each screen's size, background, border, set and every cell, returning only the
    // first difference as text.
    const Document& actual = session.document;
    if (actual.screens.size() != expected.screens.size())
        return "screens " + std::to_string(actual.screens.size()) + ", expected " +
               std::to_string(expected.screens.size());
    if (session.shownScreen != expected.shown)
        return "shown screen " + std::to_string(session.shownScreen) + ", expected " + std::to_string(expected.shown);
    for (size_t i = 0; i < expected.screens.size(); ++i) {
        const Screen& screen = actual.screens[i];
        const ExpectedScreen& want = expected.screens[i];
        const std::string name = "screen " + std::to_string(i) + ": ";
        if (screen.columns != Columns || screen.rows != Rows || screen.codes.size() != want.codes.size() ||
            screen.colours.size() != want.colours.size())
            return name + "size " + std::to_string(screen.columns) + " x " + std::to_string(screen.rows);
        if (screen.background != want.background)
            return name + "background " + std::to_string(screen.background) + ", expected " +
                   std::to_string(want.background);
        if (screen.border != want.border)
            return name + "border " + std::to_string(screen.border) + ", expected " + std::to_string(want.border);
        if (screen.charset != want.charset)
            return name + "charset " + std::to_string(screen.charset) + ", expected " + std::to_string(want.charset);
        for (int32_t cell = 0; cell < Columns * Rows; ++cell)
            if (screen.codes[size_t(cell)] != want.codes[size_t(cell)] ||
                screen.colours[size_t(cell)] != want.colours[size_t(cell)])
                return name + "cell " + cellText(cell % Columns, cell / Columns) + " holds code " +
                       std::to_string(screen.codes[size_t(cell)]) + " colour " +
                       std::to_string(screen.colours[size_t(cell)]) + ", expected code " +
                       std::to_string(want.codes[size_t(cell)]) + " colour " +
                       std::to_string(want.colours[size_t(cell)]);
    }
    // An empty string means the session matches the model.
    return {};
}

std::string menuDifference(Storm& storm, bool greyingVisible) {
    // Within a typed run its change is already there to undo, and nothing is left to redo.
    const bool runChanged = storm.runOpen && !samePicture(storm.document, storm.steps[storm.done]);
    // Undo is offered when an earlier step exists or when an open run has already changed the
    // picture, as it will become a step.
    const bool undoable = storm.done > 0 || runChanged;
    // Redo is offered only while later steps remain and no open run has changed the picture; with
    // 3 steps and done at 1 it is offered unless such a run is under way.
    const bool redoable = storm.done + 1 < storm.steps.size() && !runChanged;
    if (greyingVisible && menuEnabled(MenuUndo) != undoable)
        return std::string("Undo ") + (undoable ? "greyed" : "enabled") + " with " + std::to_string(storm.done) +
               " steps to undo";
    // A typed run that has changed the picture is finished by the Redo it raises, which drops what Redo would redo.
    if (greyingVisible && menuEnabled(MenuRedo) != redoable)
        return std::string("Redo ") + (redoable ? "greyed" : "enabled") + " with " +
               std::to_string(storm.steps.size() - 1 - storm.done) + " steps to redo" +
               (runChanged ? " before a changing run" : "");
    // Cut is checked even while the button is held: it must be enabled exactly when a selection
    // exists.
    if (menuEnabled(MenuCut) != storm.selectionPresent)
        return std::string("Cut ") + (storm.selectionPresent ? "greyed with" : "enabled without") + " a selection";
    const ExpectedScreen& screen = shown(storm);
    // The two character set items must show exactly the shown screen's set as checked.
    if (menuChecked(MenuLower) != (screen.charset == CharsetLower) ||
        menuChecked(MenuUpper) != (screen.charset == CharsetUpper))
        return "the character set's check marks do not show set " + std::to_string(screen.charset);
    // Of the 16 background items only the shown screen's background may be checked.
    for (int32_t n = 0; n < 16; ++n)
        if (menuChecked(MenuBackgroundBase + n) != (n == screen.background))
            return "background item " + std::to_string(n) + (n == screen.background ? " unchecked" : " checked");
    return {};
}

void fail(Storm& storm, const std::string& what) {
    // Seed, step and operation are enough to replay the run up to the failure.
    if (storm.failure.empty())
        storm.failure = "seed " + std::to_string(storm.seed) + ", step " + std::to_string(storm.step) + " (" +
                        storm.operation + "): " + what;
}

// After every event: the whole document and the menus' marks as the model has them. The greying is not
// checked while the left button is held, when no menu can be opened.
void check(Storm& storm, const std::string& event, bool greyingVisible = true) {
    std::string difference = documentDifference(storm.document);
    // The menus are compared only once the document matches, so a message names the first
    // difference found.
    if (difference.empty()) difference = menuDifference(storm, greyingVisible);
    if (!difference.empty()) fail(storm, "after " + event + ", " + difference);
}

void routeScreen(Storm& storm, ViewEventType type, int32_t column, int32_t row, int32_t buttons = 0, int32_t key = 0,
                 int32_t modifiers = 0, int32_t character = 0) {
    // Anywhere inside the cell: each cell is 16 pixels square.
    ViewEventData data = {column * 16 + randomBelow(storm, 16), row * 16 + randomBelow(storm, 16), buttons, key,
                          modifiers};
    // The character is set apart since the braces fill only position, buttons, key and modifiers.
    data.character = character;
    routeViewEvent(ScreenCanvas, type, data);
}

// The picker: 16 glyphs a row, index = column + 16 × row, and the colour bar as row 16.
void clickPicker(Storm& storm, int32_t column, int32_t row) {
    // A release with no buttons, at a random pixel inside the chosen picker cell.
    routeViewEvent(PickerCanvas, LeftClick,
                   {column * 16 + randomBelow(storm, 16), row * 16 + randomBelow(storm, 16), 0, 0, 0});
}

// Routes the menu command and checks at once, for tool choices made inside an operation.
void routeMenuItem(Storm& storm, int32_t id) {
    routeMenu(id);
    check(storm, "menu item " + std::to_string(id));
}

void chooseTool(Storm& storm, int32_t id) {
    // A tool already chosen is chosen again only one time in four, so both choosing it again and
    // not choosing it are exercised.
    if (storm.tool == id && randomBelow(storm, 4) != 0) return;
    storm.tool = id;
    routeMenuItem(storm, id);
}

void randomCell(Storm& storm, int32_t& column, int32_t& row) {
    column = randomBelow(storm, Columns);
    row = randomBelow(storm, Rows);
}

// The reference procedures: each applies one documented rule to the expected document.

void plot(Storm& storm, int32_t column, int32_t row) {
    // Cells off the grid are ignored, as the editor paints nothing beyond the right or bottom
    // edge.
    if (column < 0 || column >= Columns || row < 0 || row >= Rows) return;
    shown(storm).codes[size_t(at(column, row))] = storm.selectedCode;
    shown(storm).colours[size_t(at(column, row))] = storm.selectedColour;
}

void blankCell(ExpectedScreen& screen, int32_t column, int32_t row) {
    screen.codes[size_t(at(column, row))] = SpaceCode;
    screen.colours[size_t(at(column, row))] = ClearedColour;
}

void copyCell(ExpectedScreen& screen, int32_t toColumn, int32_t toRow, int32_t fromColumn, int32_t fromRow) {
    screen.codes[size_t(at(toColumn, toRow))] = screen.codes[size_t(at(fromColumn, fromRow))];
    screen.colours[size_t(at(toColumn, toRow))] = screen.colours[size_t(at(fromColumn, fromRow))];
}

// Columns right of the deleted one shift one place left and column 39 is blanked: deleting at
// column 10 of row 2 moves 11 to 39 into 10 to 38.
void deleteCharacterAt(ExpectedScreen& screen, int32_t column, int32_t row) {
    // At the last column Delete changes nothing, as the shift tests have it.
    if (column == Columns - 1) return;
    for (int32_t c = column; c < Columns - 1; ++c) copyCell(screen, c, row, c + 1, row);
    blankCell(screen, Columns - 1, row);
}

void insertCharacterAt(ExpectedScreen& screen, int32_t column, int32_t row) {
    // Cells from the column on shift one place right, the row's last cell is lost and the freed
    // cell is blanked; at column 39 only that cell is blanked.
    for (int32_t c = Columns - 1; c > column; --c) copyCell(screen, c, row, c - 1, row);
    blankCell(screen, column, row);
}

// Rows below move up one and the bottom row is blanked.
void deleteLineAt(ExpectedScreen& screen, int32_t row) {
    for (int32_t r = row; r < Rows - 1; ++r)
        for (int32_t c = 0; c < Columns; ++c) copyCell(screen, c, r, c, r + 1);
    for (int32_t c = 0; c < Columns; ++c) blankCell(screen, c, Rows - 1);
}

// Rows from the given one move down one, row 24 is lost and the freed row is blanked.
void insertLineAt(ExpectedScreen& screen, int32_t row) {
    for (int32_t r = Rows - 1; r > row; --r)
        for (int32_t c = 0; c < Columns; ++c) copyCell(screen, c, r, c, r - 1);
    for (int32_t c = 0; c < Columns; ++c) blankCell(screen, c, row);
}

// Unlike deleteCharacterAt, deleting column 39 still blanks it, in every row.
void deleteColumnAt(ExpectedScreen& screen, int32_t column) {
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = column; c < Columns - 1; ++c) copyCell(screen, c, r, c + 1, r);
        blankCell(screen, Columns - 1, r);
    }
}

// In every row the cells from the column shift right and the column is blanked.
void insertColumnAt(ExpectedScreen& screen, int32_t column) {
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = Columns - 1; c > column; --c) copyCell(screen, c, r, c - 1, r);
        blankCell(screen, column, r);
    }
}

// The space cells joined to the start cell through spaces, left, right, up and down.
std::vector<int32_t> joinedSpaces(const ExpectedScreen& screen, int32_t column, int32_t row) {
    // A breadth-first search in which the start cell is taken whatever its code, the caller having
    // made sure it is a space; reached keeps each cell in the list once.
    std::vector<bool> reached(size_t(Columns * Rows), false);
    std::vector<int32_t> cells = {at(column, row)};
    reached[size_t(at(column, row))] = true;
    // cells grows while it is walked, serving as the queue.
    for (size_t next = 0; next < cells.size(); ++next) {
        const int32_t c = cells[next] % Columns;
        const int32_t r = cells[next] / Columns;
        const std::pair<int32_t, int32_t> neighbours[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (auto [nc, nr] : neighbours) {
            if (nc < 0 || nc >= Columns || nr < 0 || nr >= Rows) continue;
            const size_t cell = size_t(at(nc, nr));
            if (reached[cell] || screen.codes[cell] != SpaceCode) continue;
            reached[cell] = true;
            cells.push_back(at(nc, nr));
        }
    }
    return cells;
}

// The code a letter types: in the upper-case set both cases type the capital (1..26); in the lower-case set
// small letters are 1..26 and capitals 65..90.
uint8_t typedLetterCode(int32_t charset, char letter) {
    // In the upper-case set 'a' and 'A' both give 1; in the lower-case set 'q' gives 17 and 'Q'
    // gives 64 + 17 = 81.
    const bool capital = letter >= 'A' && letter <= 'Z';
    const int32_t number = capital ? letter - 'A' + 1 : letter - 'a' + 1;
    return uint8_t(charset == CharsetLower && capital ? 64 + number : number);
}

// The operations: each routes its events, applies the documented rule to the model and checks after each event.

void pickCharacter(Storm& storm) {
    // Only these cells are picked, so the code chosen does not depend on the character set shown.
    const KnownPickerCell& cell = KnownPickerCells[randomBelow(storm, int32_t(std::size(KnownPickerCells)))];
    storm.operation = "picker index " + std::to_string(cell.index);
    clickPicker(storm, cell.index % 16, cell.index / 16);
    storm.selectedCode = cell.code;
    check(storm, "the click");
}

void pickColour(Storm& storm) {
    const int32_t colour = randomBelow(storm, 16);
    storm.operation = "colour bar " + std::to_string(colour);
    // The colour bar is picker row 16, its column the colour.
    clickPicker(storm, colour, 16);
    storm.selectedColour = uint8_t(colour);
    check(storm, "the click");
}

void penClick(Storm& storm) {
    int32_t column, row;
    randomCell(storm, column, row);
    storm.operation = "pen click at " + cellText(column, row);
    chooseTool(storm, MenuPen);
    // A click with no press paints its one cell and makes one step.
    routeScreen(storm, LeftClick, column, row);
    plot(storm, column, row);
    recordStep(storm);
    check(storm, "the click");
}

void penDrag(Storm& storm) {
    int32_t column, row;
    randomCell(storm, column, row);
    storm.operation = "pen drag from " + cellText(column, row);
    chooseTool(storm, MenuPen);
    // The press paints nothing in the model, so the check after it proves the press alone leaves
    // the picture unchanged.
    routeScreen(storm, LeftPress, column, row);
    check(storm, "the press");
    // Set after the press check, so the menu greying there still counts no run.
    storm.runOpen = true;
    for (int32_t move = 1 + randomBelow(storm, 8); move > 0; --move) {
        // Mostly to a neighbouring cell, now and then beyond the right or bottom edge, where nothing is painted.
        column = std::clamp(column + randomBelow(storm, 3) - 1, 0, Columns - 1);
        row = std::clamp(row + randomBelow(storm, 3) - 1, 0, Rows - 1);
        // One move in ten leaves the grid by up to 2 cells past the right or bottom edge; plot
        // ignores it, as the editor should.
        const int32_t moveColumn = randomBelow(storm, 10) == 0 ? Columns + randomBelow(storm, 3) : column;
        const int32_t moveRow = randomBelow(storm, 10) == 0 ? Rows + randomBelow(storm, 3) : row;
        routeScreen(storm, PointerMove, moveColumn, moveRow, ButtonLeft);
        plot(storm, moveColumn, moveRow);
        // No greying check while the button is held; only the model of the document and the marks
        // are compared.
        check(storm, "the move to " + cellText(moveColumn, moveRow), false);
    }
    // The release goes to the last cell within the grid, never to an off-grid move position, and
    // paints it.
    routeScreen(storm, LeftClick, column, row);
    plot(storm, column, row);
    // The whole drag, press to release, is a single step.
    recordStep(storm);
    check(storm, "the release at " + cellText(column, row));
}

void rightClick(Storm& storm) {
    int32_t column, row;
    randomCell(storm, column, row);
    storm.operation = "right click at " + cellText(column, row);
    routeScreen(storm, RightClick, column, row);
    // A right click blanks the code only; the cell keeps its colour.
    shown(storm).codes[size_t(at(column, row))] = SpaceCode;
    recordStep(storm);
    check(storm, "the click");
}

void clearScreen(Storm& storm) {
    storm.operation = "Clear screen";
    routeMenu(MenuClearScreen);
    shown(storm).codes.fill(SpaceCode);
    shown(storm).colours.fill(ClearedColour);
    // Clear screen also drops the selection.
    storm.selectionPresent = false;
    recordStep(storm);
    check(storm, "the command");
}

void chooseBackground(Storm& storm) {
    const int32_t colour = randomBelow(storm, 16);
    storm.operation = "background " + std::to_string(colour);
    routeMenu(MenuBackgroundBase + colour);
    shown(storm).background = colour;
    // Choosing the background already shown leaves the picture equal and makes no step.
    recordStep(storm);
    check(storm, "the command");
}

void chooseCharset(Storm& storm) {
    const bool lower = randomBelow(storm, 2) == 0;
    storm.operation = lower ? "Lower" : "Upper";
    routeMenu(lower ? MenuLower : MenuUpper);
    // Not a step of the history.
    shown(storm).charset = lower ? CharsetLower : CharsetUpper;
    check(storm, "the command");
}

void shiftKey(Storm& storm) {
    // No modifier appears twice, so plain character edits come up twice as often as each other
    // choice.
    static const int32_t modifierChoices[] = {0, 0, ModifierControl, ModifierShift, ModifierControl | ModifierShift};
    int32_t column, row;
    randomCell(storm, column, row);
    const bool insert = randomBelow(storm, 2) == 0;
    const int32_t modifiers = modifierChoices[randomBelow(storm, int32_t(std::size(modifierChoices)))];
    storm.operation = std::string(insert ? "Insert" : "Delete") + " with modifiers " + std::to_string(modifiers) +
                      " at " + cellText(column, row);
    routeScreen(storm, KeyDown, column, row, 0, insert ? KeyInsert : KeyDelete, modifiers);
    ExpectedScreen& screen = shown(storm);
    // A character without modifiers; with Control a line, with Shift a column, with both the line first.
    if (modifiers == 0) {
        if (insert) insertCharacterAt(screen, column, row);
        else deleteCharacterAt(screen, column, row);
    }
    // With both modifiers the line change is applied first, then the column change, to the same
    // screen.
    if (modifiers & ModifierControl) {
        if (insert) insertLineAt(screen, row);
        else deleteLineAt(screen, row);
    }
    if (modifiers & ModifierShift) {
        if (insert) insertColumnAt(screen, column);
        else deleteColumnAt(screen, column);
    }
    recordStep(storm);
    check(storm, "the key");
}

void fill(Storm& storm) {
    int32_t column, row;
    randomCell(storm, column, row);
    // Filling starts on a space; take the next space cell after the random one, if any.
    const ExpectedScreen& before = shown(storm);
    // Walks cell by cell, wrapping from the last cell to the first, until it finds a space; the
    // count of tries ends the search on a screen with none.
    for (int32_t tries = 0; tries < Columns * Rows && before.codes[size_t(at(column, row))] != SpaceCode; ++tries) {
        const int32_t cell = (at(column, row) + 1) % (Columns * Rows);
        column = cell % Columns;
        row = cell / Columns;
    }
    storm.operation = "fill at " + cellText(column, row) + " with code " + std::to_string(storm.selectedCode);
    // With no space found the fill is skipped, unless the selected code is itself a space, in
    // which case it is tried on whatever cell was reached and must be refused.
    if (before.codes[size_t(at(column, row))] != SpaceCode && storm.selectedCode != SpaceCode) return;
    chooseTool(storm, MenuFill);
    // The message count before the click shows whether exactly one message, or none, came of it.
    const size_t messages = fake.messages.size();
    routeScreen(storm, LeftClick, column, row);
    if (storm.selectedCode == SpaceCode) {
        // Refused, and nothing changes.
        ++storm.refusedFills;
        if (fake.messages.size() != messages + 1 || fake.messages.back().text != "Cannot fill space!")
            fail(storm, "no \"Cannot fill space!\" message");
    } else {
        ++storm.fills;
        if (fake.messages.size() != messages) fail(storm, "a message \"" + fake.messages.back().text + "\"");
        // A fill paints every joined space with the selected code and colour.
        for (int32_t cell : joinedSpaces(shown(storm), column, row)) plot(storm, cell % Columns, cell / Columns);
    }
    // A refused fill leaves the picture equal and so makes no step.
    recordStep(storm);
    check(storm, "the click");
}

void line(Storm& storm) {
    // Horizontal, vertical and 45° lines, whose cells are the same whichever end the stepping starts from.
    static const std::pair<int32_t, int32_t> directions[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                              {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    int32_t anchorColumn, anchorRow;
    randomCell(storm, anchorColumn, anchorRow);
    const auto [dx, dy] = directions[randomBelow(storm, 8)];
    int32_t length = randomBelow(storm, 15);
    // The length is cut until the far end lies inside the grid: anchor column 37 stepping right
    // with length 5 ends at length 2; a length of 0 gives a one-cell line.
    while (length > 0 && (anchorColumn + dx * length < 0 || anchorColumn + dx * length >= Columns ||
                          anchorRow + dy * length < 0 || anchorRow + dy * length >= Rows))
        --length;
    const int32_t column = anchorColumn + dx * length;
    const int32_t row = anchorRow + dy * length;
    storm.operation = "line from " + cellText(column, row) + " to the anchor " + cellText(anchorColumn, anchorRow);
    chooseTool(storm, MenuLine);
    // The first click sets the anchor; the second, at the far end, draws the line.
    routeScreen(storm, LeftClick, anchorColumn, anchorRow);
    check(storm, "the first click");
    // Moves preview the line without drawing it.
    for (int32_t move = randomBelow(storm, 4); move > 0; --move) {
        int32_t moveColumn, moveRow;
        randomCell(storm, moveColumn, moveRow);
        routeScreen(storm, PointerMove, moveColumn, moveRow);
        check(storm, "the move to " + cellText(moveColumn, moveRow));
    }
    routeScreen(storm, LeftClick, column, row);
    // Length + 1 cells from the far end back to the anchor, both ends included.
    for (int32_t i = 0; i <= length; ++i) plot(storm, column - dx * i, row - dy * i);
    recordStep(storm);
    check(storm, "the second click");
}

void typeText(Storm& storm) {
    int32_t column, row;
    randomCell(storm, column, row);
    storm.operation = "typing from " + cellText(column, row);
    chooseTool(storm, MenuText);
    // The click places the cursor; the keys that follow are routed with the pointer on random
    // cells, which must not move the cursor.
    routeScreen(storm, LeftClick, column, row);
    storm.cursorColumn = column;
    storm.cursorRow = row;
    storm.clickColumn = column;
    storm.reverse = false;
    check(storm, "the click");
    storm.runOpen = true;
    for (int32_t key = 1 + randomBelow(storm, 10); key > 0; --key) {
        int32_t pointerColumn, pointerRow;
        randomCell(storm, pointerColumn, pointerRow);
        const int32_t choice = randomBelow(storm, 100);
        const std::string cursor = " with the cursor at " + cellText(storm.cursorColumn, storm.cursorRow);
        if (choice < 70) {
            const int32_t letter = randomBelow(storm, 26);
            const bool capital = randomBelow(storm, 2) == 0;
            const char typed = char((capital ? 'A' : 'a') + letter);
            // The key is the capital's code, with Shift for a capital, and the typed character
            // goes with it.
            routeScreen(storm, KeyDown, pointerColumn, pointerRow, 0, 'A' + letter, capital ? ModifierShift : 0, typed);
            const uint8_t code = typedLetterCode(shown(storm).charset, typed);
            const size_t cell = size_t(at(storm.cursorColumn, storm.cursorRow));
            // Reverse adds 128 to the code: 'a' typed after Control+9 in the upper-case set gives
            // 129.
            shown(storm).codes[cell] = uint8_t(code | (storm.reverse ? 128 : 0));
            shown(storm).colours[cell] = storm.selectedColour;
            // On to the next cell, from column 39 to the next row, never past the last cell.
            if (storm.cursorColumn < Columns - 1) {
                ++storm.cursorColumn;
            } else if (storm.cursorRow < Rows - 1) {
                storm.cursorColumn = 0;
                ++storm.cursorRow;
            }
            check(storm, std::string("typing '") + typed + "'" + cursor);
        } else if (choice < 80 && storm.cursorColumn > 0) {
            routeScreen(storm, KeyDown, pointerColumn, pointerRow, 0, KeyBackspace, 0, '\b');
            --storm.cursorColumn;
            shown(storm).codes[size_t(at(storm.cursorColumn, storm.cursorRow))] = SpaceCode;
            check(storm, "Backspace" + cursor);
        } else if (choice < 88 && storm.cursorRow < Rows - 1) {
            routeScreen(storm, KeyDown, pointerColumn, pointerRow, 0, KeyReturn, 0, '\r');
            storm.cursorColumn = storm.clickColumn;
            ++storm.cursorRow;
            check(storm, "Return" + cursor);
        } else if (choice < 95) {
            // Control+9 types nothing; it switches reverse on for the rest of the run.
            routeScreen(storm, KeyDown, pointerColumn, pointerRow, 0, '9', ModifierControl);
            storm.reverse = true;
            check(storm, "Control+9" + cursor);
        } else {
            // A move between keys belongs to the run.
            routeScreen(storm, PointerMove, pointerColumn, pointerRow);
            check(storm, "the move to " + cellText(pointerColumn, pointerRow));
        }
    }
    // The whole run is one step, or none if it left the picture equal.
    recordStep(storm);
}

void selectRectangle(Storm& storm) {
    int32_t pressColumn, pressRow, column, row;
    randomCell(storm, pressColumn, pressRow);
    storm.operation = "selecting from " + cellText(pressColumn, pressRow);
    chooseTool(storm, MenuSelect);
    routeScreen(storm, LeftPress, pressColumn, pressRow);
    // The press at once makes a one-cell selection at the pressed cell, so Cut must already be
    // enabled.
    storm.selectionPresent = true;
    storm.left = storm.right = pressColumn;
    storm.top = storm.bottom = pressRow;
    check(storm, "the press", false);
    // The moves are routed but the model's rectangle is not updated; only presence of a selection
    // is compared during the drag.
    for (int32_t move = 1 + randomBelow(storm, 4); move > 0; --move) {
        randomCell(storm, column, row);
        routeScreen(storm, PointerMove, column, row, ButtonLeft);
        check(storm, "the move to " + cellText(column, row), false);
    }
    randomCell(storm, column, row);
    storm.operation += " to " + cellText(column, row);
    routeScreen(storm, LeftClick, column, row);
    // The released rectangle is normalised: left and top are the smaller column and row, whatever
    // the corner order.
    storm.left = std::min(pressColumn, column);
    storm.right = std::max(pressColumn, column);
    storm.top = std::min(pressRow, row);
    storm.bottom = std::max(pressRow, row);
    check(storm, "the release");
}

void selectAll(Storm& storm) {
    storm.operation = "Select all";
    routeMenu(MenuSelectAll);
    storm.selectionPresent = true;
    // Select all covers every cell, (0, 0) to (39, 24).
    storm.left = 0, storm.top = 0, storm.right = Columns - 1, storm.bottom = Rows - 1;
    check(storm, "the command");
}

void cut(Storm& storm) {
    storm.operation = storm.selectionPresent ? "Cut " + cellText(storm.left, storm.top) + " to " +
                                                   cellText(storm.right, storm.bottom)
                                             : "Cut without a selection";
    routeMenu(MenuCut);
    // Cut blanks the codes inside the rectangle, keeping their colours; the selection itself
    // stays, and with none the command changes nothing.
    if (storm.selectionPresent) {
        ++storm.cuts;
        for (int32_t r = storm.top; r <= storm.bottom; ++r)
            for (int32_t c = storm.left; c <= storm.right; ++c) shown(storm).codes[size_t(at(c, r))] = SpaceCode;
    }
    recordStep(storm);
    check(storm, "the command");
}

void undoOrRedo(Storm& storm) {
    const bool undo = randomBelow(storm, 2) != 0;
    // One to four of the same command in a row; past either end of the history the command changes
    // nothing and the model stays.
    for (int32_t run = 1 + randomBelow(storm, 4); run > 0; --run) {
        storm.operation = undo ? "Undo" : "Redo";
        routeMenu(undo ? MenuUndo : MenuRedo);
        if (undo && storm.done > 0) {
            --storm.done;
            ++storm.undone;
            showStep(storm);
        } else if (!undo && storm.done + 1 < storm.steps.size()) {
            ++storm.done;
            ++storm.redone;
            showStep(storm);
        }
        check(storm, "the command");
    }
}

void move(Storm& storm) {
    // Now and then beyond the right or bottom edge of the picture.
    const int32_t column = randomBelow(storm, Columns + 4);
    const int32_t row = randomBelow(storm, Rows + 4);
    storm.operation = "move to " + cellText(column, row);
    routeScreen(storm, PointerMove, column, row);
    check(storm, "the move");
}

// An operation and its share of the draw.
struct Operation {
    void (*apply)(Storm&);
    int32_t weight;
};

// The weights total 103, so Undo or Redo is drawn 18 times in 103 and Select all once.
constexpr Operation Operations[] = {
    {pickCharacter, 6}, {pickColour, 4}, {penClick, 12}, {penDrag, 8},         {rightClick, 6},
    {clearScreen, 2},   {chooseBackground, 4}, {chooseCharset, 3}, {shiftKey, 8}, {fill, 6},
    {line, 7},          {typeText, 7},   {selectRectangle, 4}, {selectAll, 1}, {cut, 4},
    {undoOrRedo, 18},   {move, 3},
};

// A weighted draw: a choice of 10 passes pickCharacter (6) leaving 4, passes pickColour (4)
// leaving 0, and falls on penClick.
void applyRandomOperation(Storm& storm) {
    int32_t total = 0;
    for (const Operation& operation : Operations) total += operation.weight;
    int32_t choice = randomBelow(storm, total);
    for (const Operation& operation : Operations) {
        if (choice < operation.weight) return operation.apply(storm);
        choice -= operation.weight;
    }
}

class SessionStorm : public ProgramTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SessionStorm, DocumentFollowsEachCommandsRuleAfterEveryEvent) {
    Storm storm;
    storm.seed = GetParam();
    storm.random.seed(GetParam());
    check(storm, "start-up");
    // Up to 4000 operations, stopping at the first failure.
    for (storm.step = 1; storm.step <= 4000 && storm.failure.empty(); ++storm.step) applyRandomOperation(storm);
    ASSERT_EQ(storm.failure, "");
    // The storm went deep into the history both ways and through every kind of fill.
    EXPECT_GT(storm.undone, 500);
    EXPECT_GT(storm.redone, 50);
    EXPECT_GT(storm.steps.size(), 500u);
    EXPECT_GT(storm.fills, 100);
    EXPECT_GT(storm.refusedFills, 5);
    EXPECT_GT(storm.cuts, 50);
}

// Fixed seeds, so a failing run can be replayed from the seed in its message.
INSTANTIATE_TEST_SUITE_P(Seeds, SessionStorm, ::testing::Values(1u, 2u, 3u, 4u, 5u, 20261213u),
                         [](const auto& info) { return caseName("Seed", std::to_string(info.param)); });

}  // namespace
