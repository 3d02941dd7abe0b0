// Edits change the session's document and ask for the views they change to be drawn; they draw nothing
// themselves, and nothing shows in the picture that is not in it. No window, no platform: the model alone.
#include <gtest/gtest.h>

#include <vector>

#include "model/cell_edits.h"
#include "model/editing_session.h"
#include "model/fill_tool.h"
#include "model/history.h"
#include "model/line_tool.h"
#include "model/picker_order.h"
#include "model/tool_dispatch.h"

namespace {

// Picker index 1 shows code 1 in both sets.
constexpr int32_t IndexOfCodeOne = 1;

// Codes followed by colours, so comparing two results compares every cell of the shown picture at
// once.
std::vector<uint8_t> image(const EditingSession& session) {
    std::vector<uint8_t> bytes(shownScreen(session).codes);
    bytes.insert(bytes.end(), shownScreen(session).colours.begin(), shownScreen(session).colours.end());
    return bytes;
}

// The pen writes the selected picker index's code and the selected colour into the clicked cell,
// and only the screen view is asked for.
TEST(EditsAskForDrawing, APenClickWritesTheCellAndAsksForOneScreenViewDraw) {
    EditingSession session;
    session.editor.selectedIndex = IndexOfCodeOne;
    session.editor.selectedColour = 2;
    EXPECT_TRUE(toolClick(session, 3, 4));
    EXPECT_EQ(shownScreen(session).codes[size_t(cellIndex(3, 4))], 1);
    EXPECT_EQ(shownScreen(session).colours[size_t(cellIndex(3, 4))], 2);
    EXPECT_EQ(session.pendingDraws.screenView, 1);
    EXPECT_EQ(session.pendingDraws.pickerView, 0);
}

// Requests add up instead of merging: two edits in one event leave a count of 2.
TEST(EditsAskForDrawing, EachEditOfAnEventAsksAgain) {
    EditingSession session;
    eraseCell(session, 0, 0);
    clearScreen(session);
    EXPECT_EQ(session.pendingDraws.screenView, 2);
}

// The preview only records where the line would end; the picture bytes stay as they were and no
// change is reported.
TEST(EditsAskForDrawing, ALinePreviewIsLaidOverThePictureNotWrittenIntoIt) {
    EditingSession session;
    session.editor.selectedIndex = IndexOfCodeOne;
    const std::vector<uint8_t> before = image(session);
    lineToolClick(session, 2, 2);
    previewLine(session, 10, 2);
    EXPECT_EQ(image(session), before);
    EXPECT_TRUE(session.pendingDraws.linePreview);
    EXPECT_EQ(session.pendingDraws.previewColumn, 10);
    EXPECT_EQ(session.pendingDraws.previewRow, 2);
    EXPECT_FALSE(changesReported(session));
}

// Index 0 is a space, so the fill is refused before any cell is touched or any draw asked for.
TEST(EditsAskForDrawing, AFillWithASpaceIsRefusedAndAsksForNothing) {
    EditingSession session;
    session.editor.selectedIndex = 0;  // a space in both sets
    const std::vector<uint8_t> before = image(session);
    EXPECT_FALSE(fillToolClick(session, 5, 5));
    EXPECT_EQ(image(session), before);
    EXPECT_EQ(session.pendingDraws.screenView, 0);
}

// beginStep and endStep bracket the plot, so one undo takes it back and one redo puts code 1 into
// cell (39, 24) again.
TEST(EditsAskForDrawing, TheHistoryUndoesTheSessionsOwnScreen) {
    EditingSession session;
    session.editor.selectedIndex = IndexOfCodeOne;
    const std::vector<uint8_t> before = image(session);
    beginStep(session);
    plotCell(session, 39, 24);
    endStep(session);
    ASSERT_TRUE(undoLastStep(session));
    EXPECT_EQ(image(session), before);
    ASSERT_TRUE(redoNextStep(session));
    EXPECT_EQ(shownScreen(session).codes[size_t(cellIndex(39, 24))], 1);
}

// A fresh session starts with code 32 in cell 0, and an edit to one session leaves the other's
// screen and history as they were.
TEST(EditsAskForDrawing, TwoSessionsKeepTheirOwnDocuments) {
    EditingSession one, two;
    one.editor.selectedIndex = IndexOfCodeOne;
    plotCell(one, 0, 0);
    EXPECT_EQ(shownScreen(one).codes[0], 1);
    EXPECT_EQ(shownScreen(two).codes[0], 32);
    EXPECT_TRUE(canUndo(one) || changesReported(one));
    EXPECT_FALSE(canUndo(two) || changesReported(two));
}

}  // namespace
