// Undo and redo through the real routing: every kind of step, what makes no step, and the history's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "file/raw_text_file.h"
#include "support/picture_image.h"
#include "model/cell_edits.h"
#include "model/history.h"
#include "model/picker_order.h"
#include "support/file_fixture.h"
#include "support/temp_folder.h"
#include "view/palette.h"

namespace {

// What a step may change: both planes, the background and its check mark.
struct PictureState {
    // The bytes returned by currentImage.
    std::vector<uint8_t> image;
    int32_t background;
    // The background that `checkedBackground` reports as checked. The tests expect -1 when no item
    // is checked, for example after a background of 200 is loaded.
    int32_t checked;
};

// Takes a snapshot of everything an undo or redo must put back.
PictureState pictureState() { return {currentImage(), shownScreen(session).background, checkedBackground()}; }

::testing::AssertionResult samePictureState(const PictureState& expected, const PictureState& actual) {
    ::testing::AssertionResult image = sameBytes(expected.image, actual.image);
    // Returns `sameBytes`'s own failure, so its message names the first bytes that differ.
    if (!image) return image;
    if (expected.background != actual.background || expected.checked != actual.checked)
        return ::testing::AssertionFailure() << "background " << actual.background << " checked " << actual.checked
                                             << ", expected " << expected.background << " checked "
                                             << expected.checked;
    return ::testing::AssertionSuccess();
}

// Posts, takes and routes one event at once, so the state after each call reflects only that
// event.
void route(const Event& event) {
    postEvent(event);
    takeNextEvent();
    routeEvent();
}

void routeView(ViewEventType type, int32_t column, int32_t row, int32_t buttons = 0, int32_t key = 0,
               int32_t modifiers = 0) {
    // Aims at the middle of a 16-pixel cell. For example, column 3, row 2 becomes pixel (56, 40).
    route({ViewEvent, ScreenCanvas, type, {16 * column + 8, 16 * row + 8, buttons, key, modifiers}, 0, {}});
}

void routeMenu(int32_t id) { route({MenuEvent, ScreenCanvas, PointerEnter, {}, id, {}}); }

void routeDrop(const std::string& path) { route({DropEvent, ScreenCanvas, PointerEnter, {}, 0, path}); }

void clickCell(int32_t column, int32_t row) { routeView(LeftClick, column, row); }

void pressKey(int32_t key, int32_t modifiers, int32_t column, int32_t row) {
    routeView(KeyDown, column, row, 0, key, modifiers);
}

// A pen stroke: moves with the left button held from (first, row) to (last, row), released on the last cell.
void dragAlongRow(int32_t first, int32_t last, int32_t row) {
    // Moves over `first..last` with the button held, then a click on `last` ends the drag.
    for (int32_t column = first; column <= last; ++column) routeView(PointerMove, column, row, ButtonLeft);
    clickCell(last, row);
}

class History : public FileTest {
public:
    using FileTest::at;

    // A picture whose every cell is worth keeping, with a band of blank cells for the fill, on background 9;
    // the history begins with it.
    void startFromBusyPicture() {
        // Starts from the known picture. Then the cells from the start of row 10 up to the start
        // of row 13 are blanked so that Fill has room.
        paintKnownPicture();
        for (int32_t cell = cellIndex(0, 10); cell < cellIndex(0, 13); ++cell) {
            shownScreen(session).codes[cell] = BlankCode;
            shownScreen(session).colours[cell] = BlankColour;
        }
        // Puts code 81 at (5, 5), so a right-click erase there has something to change.
        shownScreen(session).codes[cellIndex(5, 5)] = 81;
        session.editor.selectedIndex = 81;
        session.editor.selectedColour = 2;
        // Clears the history after the picture is set up, so the changes above cannot be undone.
        // The menu is then brought in line with the empty history.
        clearHistory(session);
        updateEditMenu();
    }

    // Writes a pattern file to the folder. When the file is longer than the image, the byte just
    // after it is set to 3. In these tables, 2001-byte files load and make steps, and a 2000-byte
    // drop is refused.
    std::string pictureFile(const std::string& name, size_t size, uint32_t seed) {
        std::vector<uint8_t> bytes = patternBytes(size, seed);
        if (size > size_t(PictureImageBytes)) bytes[PictureImageBytes] = 3;
        writeBytes(at(name), bytes);
        return at(name);
    }
};

struct StepCase {
    const char* name;
    std::function<void(History&)> act;
};

// Each action must change the picture and make exactly one step.
const StepCase StepCases[] = {
    {"PenClick", [](History&) { clickCell(3, 4); }},
    {"PenDrag", [](History&) { dragAlongRow(2, 30, 7); }},
    {"RightClickErase", [](History&) { routeView(RightClick, 5, 5); }},
    {"Line",
     [](History&) {
         // The line's end is previewed by moves without a button, and the click on (20, 9) ends
         // the line.
         routeMenu(MenuLine);
         clickCell(1, 1);
         for (int32_t column = 2; column < 20; ++column) routeView(PointerMove, column, 9);
         clickCell(20, 9);
     }},
    {"LineDraggedToItsEnd",
     [](History&) {
         // The same line with the button held on every move. It must still be one step.
         routeMenu(MenuLine);
         clickCell(1, 1);
         for (int32_t column = 2; column < 20; ++column) routeView(PointerMove, column, 9, ButtonLeft);
         clickCell(20, 9);
     }},
    {"Fill",
     [](History&) {
         // (4, 11) lies in the blank band that `startFromBusyPicture` made.
         routeMenu(MenuFill);
         clickCell(4, 11);
     }},
    {"DeleteCharacter", [](History&) { pressKey(KeyDelete, 0, 3, 2); }},
    {"InsertCharacter", [](History&) { pressKey(KeyInsert, 0, 3, 2); }},
    {"DeleteLine", [](History&) { pressKey(KeyDelete, ModifierControl, 3, 2); }},
    {"InsertLine", [](History&) { pressKey(KeyInsert, ModifierControl, 3, 2); }},
    {"DeleteColumn", [](History&) { pressKey(KeyDelete, ModifierShift, 3, 2); }},
    {"InsertColumn", [](History&) { pressKey(KeyInsert, ModifierShift, 3, 2); }},
    {"ControlShiftDeleteBothShifts", [](History&) { pressKey(KeyDelete, ModifierControl | ModifierShift, 3, 2); }},
    {"ClearScreen", [](History&) { routeMenu(MenuClearScreen); }},
    {"BackgroundChosen", [](History&) { routeMenu(MenuBackgroundBase + 12); }},
    {"Drop", [](History& test) { routeDrop(test.pictureFile("dropped.rawtext", 2001, 1)); }},
    {"Open",
     [](History& test) {
         // The answer must be queued before the menu, because Open takes its path from the queue.
         fake.openAnswers.push_back(test.pictureFile("opened.rawtext", 2001, 2));
         routeMenu(MenuOpen);
     }},
    {"OpenOfAShortFile",
     [](History& test) {
         // A 1000-byte file still changes the picture and makes a step. Its background mark is
         // handled after `act`.
         fake.openAnswers.push_back(test.pictureFile("short.rawtext", 1000, 3));
         routeMenu(MenuOpen);
     }},
};

// gtest prints the parameter with this, so failures show the case name rather than raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EveryStep : public History, public ::testing::WithParamInterface<StepCase> {};

// Checks one undo, one redo and a second undo, including the menu states and the step counts at
// the end.
TEST_P(EveryStep, IsUndoneRedoneAndUndoneAgain) {
    startFromBusyPicture();
    const PictureState before = pictureState();
    GetParam().act(*this);
    // A following move without a button ends any drag, as it does in the window.
    routeView(PointerMove, 39, 24);
    // `after` is kept mutable so that its check mark can be corrected.
    PictureState after = pictureState();
    ASSERT_FALSE(samePictureState(before, after)) << "the action changed nothing";
    // Open leaves the mark of a short file's background where it was; undo and redo set it right.
    after.checked = after.background < 16 ? after.background : -1;
    EXPECT_EQ(undoStepCount(session), 1);
    EXPECT_TRUE(menuEnabled(MenuUndo));
    EXPECT_FALSE(menuEnabled(MenuRedo));

    routeMenu(MenuUndo);
    EXPECT_TRUE(samePictureState(before, pictureState())) << "undo";
    EXPECT_FALSE(menuEnabled(MenuUndo));
    EXPECT_TRUE(menuEnabled(MenuRedo));
    routeMenu(MenuRedo);
    EXPECT_TRUE(samePictureState(after, pictureState())) << "redo";
    EXPECT_TRUE(menuEnabled(MenuUndo));
    EXPECT_FALSE(menuEnabled(MenuRedo));
    routeMenu(MenuUndo);
    EXPECT_TRUE(samePictureState(before, pictureState())) << "undo again";
    EXPECT_EQ(undoStepCount(session), 0);
    EXPECT_EQ(redoStepCount(session), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryStep, ::testing::ValuesIn(StepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes five passes over rows 0, 1 and 2. Each pass leaves the view at column 40 and comes back at
// column 39 with the button still down. All of it must be one step.
TEST_F(History, ADragOfManyMovesIsOneStep) {
    startFromBusyPicture();
    const PictureState before = pictureState();
    // Back and forth over three rows, leaving the view and coming back while the button stays down.
    for (int32_t pass = 0; pass < 5; ++pass) {
        for (int32_t column = 0; column < 40; ++column) routeView(PointerMove, column, pass % 3, ButtonLeft);
        routeView(PointerLeave, 40, pass % 3, ButtonLeft);
        routeView(PointerEnter, 39, pass % 3, ButtonLeft);
    }
    clickCell(39, 2);
    EXPECT_EQ(undoStepCount(session), 1);
    routeMenu(MenuUndo);
    EXPECT_TRUE(samePictureState(before, pictureState()));
}

// Makes three drags. The first ends with a click. The second ends when the next event arrives
// without the button. The third is still going when Undo comes, so it is ended as step 3 and
// undone, leaving 2 steps.
TEST_F(History, ADragReleasedOutsideTheViewEndsWithTheNextEvent) {
    startFromBusyPicture();
    dragAlongRow(0, 5, 0);
    for (int32_t column = 0; column < 5; ++column) routeView(PointerMove, column, 1, ButtonLeft);
    // Released outside: no click, the view next reports the pointer without the button.
    routeView(PointerLeave, 50, 1);
    for (int32_t column = 0; column < 5; ++column) routeView(PointerMove, column, 2, ButtonLeft);
    // A shortcut in the middle of a drag ends it first, then undoes it.
    routeMenu(MenuUndo);
    EXPECT_EQ(undoStepCount(session), 2);
    // Cell (0, 2), touched only by the third drag, is back to its pattern value. Row 1 keeps the
    // pen code for index 81.
    EXPECT_EQ(shownScreen(session).codes[cellIndex(0, 2)], (std::vector<uint8_t>(patternBytes(PictureImageBytes, 4242)))[80]);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(0, 1)], pickerScreenCode(session, 81));
}

// Commands that leave the picture as it was, after what `prepare` made: no step, and what could be
// redone stays.
struct NoStepCase {
    // `prepare` runs after the setup undo and before the counts are taken. By default it does
    // nothing.
    const char* name;
    std::function<void(History&)> act;
    std::function<void()> prepare = [] {};
};

// PenClickStoringWhatTheCellHolds clicks (0, 0), which the fixture's first click already painted
// with the same code.
const NoStepCase NoStepCases[] = {
    {"PenClickStoringWhatTheCellHolds", [](History&) { clickCell(0, 0); }},
    {"PenClickBelowTheGrid", [](History&) { clickCell(5, 25); }},
    {"FillRefused",
     [](History&) {
         // Index 0 makes the fill tool refuse, so nothing changes.
         session.editor.selectedIndex = 0;
         routeMenu(MenuFill);
         clickCell(4, 11);
     }},
    {"LineAnchorAndPreviews",
     [](History&) {
         // Places an anchor and previews the line without ending it, so no step is made.
         routeMenu(MenuLine);
         clickCell(1, 1);
         for (int32_t column = 2; column < 30; ++column) routeView(PointerMove, column, 20);
     }},
    {"DeleteInColumn39", [](History&) { pressKey(KeyDelete, 0, 39, 4); }},
    {"InsertOnABlankCellInColumn39", [](History&) { pressKey(KeyInsert, 0, 39, 11); }},
    {"DeleteLineOnABlankLastRow", [](History&) { pressKey(KeyDelete, ModifierControl, 0, 24); },
     [] { routeMenu(MenuClearScreen); }},
    {"ShiftsOutsideTheGrid",
     [](History&) {
         // Each of these key presses targets a cell outside the 40 by 25 grid.
         pressKey(KeyInsert, 0, 45, 3);
         pressKey(KeyInsert, ModifierControl, 3, 30);
         pressKey(KeyDelete, ModifierControl, 3, -2);
         pressKey(KeyInsert, ModifierShift, 41, 3);
     }},
    {"ClearScreenOfABlankPicture", [](History&) { routeMenu(MenuClearScreen); }, [] { routeMenu(MenuClearScreen); }},
    {"BackgroundAlreadyChosen", [](History&) { routeMenu(MenuBackgroundBase + 9); }},
    {"CharsetsAndTools",
     [](History&) {
         for (int32_t id : {MenuLower, MenuUpper, MenuLine, MenuFill, MenuPen}) routeMenu(id);
     }},
    {"MovesWithoutAButton",
     [](History&) {
         for (int32_t column = 0; column < 40; ++column) routeView(PointerMove, column, 3);
     }},
    {"PickerClicks",
     [](History&) {
         // Two picker clicks change the selection only, not the picture.
         route({ViewEvent, PickerCanvas, LeftClick, {20, 20, 0, 0, 0}, 0, {}});
         route({ViewEvent, PickerCanvas, LeftClick, {20, 260, 0, 0, 0}, 0, {}});
     }},
    {"DropOfAWrongSize", [](History& test) { routeDrop(test.pictureFile("wrong.rawtext", 2000, 5)); }},
    {"DropOfTwoFiles", [](History&) { routeDrop("a.rawtext\nb.rawtext"); }},
    {"OpenCancelled", [](History&) { routeMenu(MenuOpen); }},
    {"Save",
     [](History& test) {
         // Save writes a file but makes no step in the history.
         fake.saveAnswers.push_back({test.at("saved.rawtext"), 0});
         routeMenu(MenuSave);
     }},
};

void PrintTo(const NoStepCase& c, std::ostream* os) { *os << c.name; }

class NoStep : public History, public ::testing::WithParamInterface<NoStepCase> {};

// One step is made and undone first, so `undoable` and `redoable` are both 1. A command that
// wrongly made a step would clear the redo and show up here.
TEST_P(NoStep, IsAddedAndRedoStays) {
    startFromBusyPicture();
    clickCell(0, 0);
    clickCell(1, 0);
    routeMenu(MenuUndo);
    GetParam().prepare();
    const int64_t undoable = undoStepCount(session);
    const int64_t redoable = redoStepCount(session);
    const PictureState before = pictureState();
    GetParam().act(*this);
    routeView(PointerMove, 39, 24);
    EXPECT_TRUE(samePictureState(before, pictureState()));
    EXPECT_EQ(undoStepCount(session), undoable);
    EXPECT_EQ(redoStepCount(session), redoable);
}

INSTANTIATE_TEST_SUITE_P(Commands, NoStep, ::testing::ValuesIn(NoStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Undoes two steps, then paints (2, 0) with index 1. The new change must drop both redoable steps,
// and Redo must then change nothing.
TEST_F(History, ANewChangeAfterUndoDropsWhatCouldBeRedone) {
    startFromBusyPicture();
    clickCell(0, 0);
    clickCell(1, 0);
    routeMenu(MenuUndo);
    routeMenu(MenuUndo);
    EXPECT_EQ(redoStepCount(session), 2);
    session.editor.selectedIndex = 1;
    clickCell(2, 0);
    EXPECT_EQ(redoStepCount(session), 0);
    EXPECT_FALSE(menuEnabled(MenuRedo));
    const PictureState drawn = pictureState();
    routeMenu(MenuRedo);
    EXPECT_TRUE(samePictureState(drawn, pictureState()));
}

// Uses the plain fixture with no steps, so Undo and Redo have nothing to act on and must not
// redraw.
TEST_F(History, UndoAndRedoWithNothingToDoChangeAndDrawNothing) {
    const int64_t drawn = canvasShowCount(ScreenCanvas);
    const PictureState before = pictureState();
    routeMenu(MenuUndo);
    routeMenu(MenuRedo);
    EXPECT_TRUE(samePictureState(before, pictureState()));
    EXPECT_EQ(canvasShowCount(ScreenCanvas), drawn);
}

// After each of Undo and Redo, red at pixels (0, 5) and (15, 5) puts the outline on cell (0, 0),
// away from the last pointer cell (20, 20). The screen must be shown exactly twice, with no picker
// redraw and no title change.
TEST_F(History, UndoRedrawsTheScreenViewWithTheOutlineOnTheFirstCell) {
    startFromBusyPicture();
    clickCell(20, 20);
    routeView(PointerMove, 20, 20);
    const std::string title = windowTitle();
    const int64_t screenDrawn = canvasShowCount(ScreenCanvas);
    const int64_t pickerDrawn = canvasShowCount(PickerCanvas);
    for (int32_t id : {MenuUndo, MenuRedo}) {
        routeMenu(id);
        EXPECT_EQ(canvasPixel(ScreenCanvas, 0, 5), ColourRed);
        EXPECT_EQ(canvasPixel(ScreenCanvas, 15, 5), ColourRed);
        EXPECT_NE(canvasPixel(ScreenCanvas, 20 * 16, 20 * 16 + 5), ColourRed);
    }
    EXPECT_EQ(canvasShowCount(ScreenCanvas), screenDrawn + 2);
    EXPECT_EQ(canvasShowCount(PickerCanvas), pickerDrawn) << "the picker is the history's business in nothing";
    EXPECT_EQ(windowTitle(), title);
}

// A background of 200 leaves no item checked. Undo must restore background 9 and its mark, and
// Redo must restore 200 with no mark.
TEST_F(History, UndoOfALoadPutsBackTheBackgroundAndItsCheckMark) {
    startFromBusyPicture();
    std::vector<uint8_t> bytes = patternBytes(RawTextFileSize, 6);
    bytes[PictureImageBytes] = 200;  // a background no item shows
    writeBytes(at("odd.rawtext"), bytes);
    routeDrop(at("odd.rawtext"));
    EXPECT_EQ(checkedBackground(), -1);
    routeMenu(MenuUndo);
    EXPECT_EQ(shownScreen(session).background, 9);
    EXPECT_EQ(checkedBackground(), 9);
    routeMenu(MenuRedo);
    EXPECT_EQ(shownScreen(session).background, 200);
    EXPECT_EQ(checkedBackground(), -1);
}

// Save between a Clear Screen and its Undo keeps the one step. The second file must be the busy
// picture followed by background byte 9.
TEST_F(History, SavingKeepsTheHistoryAndSavesWhatIsShown) {
    startFromBusyPicture();
    const std::vector<uint8_t> before = currentImage();
    routeMenu(MenuClearScreen);
    fake.saveAnswers.push_back({at("cleared.rawtext"), 0});
    routeMenu(MenuSave);
    EXPECT_EQ(undoStepCount(session), 1);
    routeMenu(MenuUndo);
    fake.saveAnswers.push_back({at("restored.rawtext"), 0});
    routeMenu(MenuSave);
    std::vector<uint8_t> expected = before;
    expected.push_back(9);
    EXPECT_TRUE(sameBytes(expected, readBytes(at("restored.rawtext"))));
    EXPECT_EQ(readBytes(at("cleared.rawtext"))[0], BlankCode);
}

// Undo restores the picture only. The anchor set by the line click, the selection and the tool
// stay as they were.
TEST_F(History, UndoKeepsTheLineAnchorAndTheSelection) {
    startFromBusyPicture();
    clickCell(3, 3);
    routeMenu(MenuLine);
    clickCell(6, 6);
    routeMenu(MenuUndo);
    EXPECT_EQ(session.editor.anchorColumn, 6);
    EXPECT_EQ(session.editor.anchorRow, 6);
    EXPECT_EQ(session.editor.selectedIndex, 81);
    EXPECT_EQ(session.editor.toolMode, ToolLine);
}

// Starts with a file given on the command line. The history must begin empty, so Undo leaves the
// loaded picture in place.
TEST(HistoryAtStartUp, BeginsWithThePictureFromTheCommandLine) {
    const TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    folder.write("start.rawtext", patternBytes(RawTextFileSize, 8));
    startFakeProgram({folder / "start.rawtext"});
    EXPECT_EQ(shownScreen(session).codes[0], patternBytes(RawTextFileSize, 8)[0]);
    EXPECT_EQ(undoStepCount(session), 0);
    EXPECT_FALSE(menuEnabled(MenuUndo));
    routeMenu(MenuUndo);
    EXPECT_EQ(shownScreen(session).codes[0], patternBytes(RawTextFileSize, 8)[0]);
}

// Steps made straight through the model, as many as the limits need.
void wholePictureStep(int32_t number) {
    // The whole picture is recorded before the change, so undoing the step brings back the codes
    // the step overwrote.
    beginStep(session);
    recordWholePicture(session);
    std::memset(shownScreen(session).codes.data(), uint8_t(number), CellCount);
    endStep(session);
}

using HistoryLimits = ProgramTest;

// Step n sets every code to n mod 256. Undoing walks back from 10000 to 1, ending on the zeros set
// before the history was cleared.
TEST_F(HistoryLimits, KeepsTenThousandWholePictureSteps) {
    std::memset(shownScreen(session).codes.data(), 0, CellCount);
    clearHistory(session);
    for (int32_t number = 1; number <= 10000; ++number) wholePictureStep(number);
    EXPECT_EQ(undoStepCount(session), 10000);
    for (int32_t number = 10000; number >= 1; --number) {
        ASSERT_EQ(shownScreen(session).codes[0], uint8_t(number));
        ASSERT_TRUE(undoLastStep(session));
    }
    EXPECT_EQ(shownScreen(session).codes[999], 0);
    EXPECT_FALSE(undoLastStep(session));
}

// A pass of `CellCount` steps plots every cell once. Index 1 on even passes and index 2 on odd
// passes mean each step changes its cell. The memory check allows under 100 bytes per step on
// average.
TEST_F(HistoryLimits, KeepsTenThousandOneCellStepsInLittleMemory) {
    session.editor.selectedColour = 1;
    for (int32_t number = 0; number < 10000; ++number) {
        // Each pass over the picture paints another character, so every step changes its cell.
        session.editor.selectedIndex = 1 + number / CellCount % 2;
        beginStep(session);
        plotCell(session, number % 40, number / 40 % 25);
        endStep(session);
    }
    EXPECT_EQ(undoStepCount(session), 10000);
    EXPECT_LT(historyMemoryUsed(session), 10000 * 100);
    // Undoing everything must give the blank start picture.
    while (undoLastStep(session)) {
    }
    EXPECT_TRUE(std::all_of(shownScreen(session).codes.begin(), shownScreen(session).codes.end(), [](uint8_t c) { return c == BlankCode; }));
    EXPECT_TRUE(std::all_of(shownScreen(session).colours.begin(), shownScreen(session).colours.end(), [](uint8_t c) { return c == BlankColour; }));
}

// Makes 40000 whole-picture steps. The peak must never pass the limit, and the end must be within
// 4096 bytes of it. If 30000 steps were kept, undoing them all shows step 10000's codes, which is
// 10000 mod 256 = 16.
TEST_F(HistoryLimits, StaysWithinSixtyFourMebibytesDroppingTheOldestFirst) {
    std::memset(shownScreen(session).codes.data(), 0, CellCount);
    clearHistory(session);
    const int32_t made = 40000;
    int64_t most = 0;
    for (int32_t number = 1; number <= made; ++number) {
        wholePictureStep(number);
        most = std::max(most, historyMemoryUsed(session));
    }
    EXPECT_LE(most, HistoryMemoryLimit);
    EXPECT_GT(historyMemoryUsed(session), HistoryMemoryLimit - 4096);
    const int64_t kept = undoStepCount(session);
    EXPECT_GE(kept, 10000);
    EXPECT_LT(kept, made);
    while (undoLastStep(session)) {
    }
    // The oldest steps went: undoing every kept one reaches the picture of the first step kept.
    EXPECT_EQ(shownScreen(session).codes[0], uint8_t(made - kept));
    EXPECT_EQ(redoStepCount(session), kept);
}

// Undone steps keep their memory until step 7 replaces them. That leaves 51 of the 100 steps,
// below 52% of the full size. Clearing the history must free all of it.
TEST_F(HistoryLimits, UndoneStepsCountUntilANewChangeDropsThem) {
    clearHistory(session);
    for (int32_t number = 1; number <= 100; ++number) wholePictureStep(number);
    const int64_t full = historyMemoryUsed(session);
    for (int32_t i = 0; i < 50; ++i) undoLastStep(session);
    EXPECT_EQ(historyMemoryUsed(session), full);
    wholePictureStep(7);
    EXPECT_LT(historyMemoryUsed(session), full * 52 / 100);
    clearHistory(session);
    EXPECT_EQ(historyMemoryUsed(session), 0);
}

// Two plots made outside any `beginStep`/`endStep` pair must undo together as one step, after
// which nothing is left to undo.
TEST_F(HistoryLimits, ChangesOutsideAnyStepBecomeOneStep) {
    clearHistory(session);
    session.editor.selectedIndex = 1;
    plotCell(session, 0, 0);
    plotCell(session, 1, 0);
    EXPECT_TRUE(undoLastStep(session));
    EXPECT_EQ(shownScreen(session).codes[0], BlankCode);
    EXPECT_EQ(shownScreen(session).codes[1], BlankCode);
    EXPECT_FALSE(canUndo(session));
}

}  // namespace
