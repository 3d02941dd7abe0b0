#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "model/cell_edits.h"
#include "app/event_loop.h"
#include "app/editor_session.h"
#include "model/picker_order.h"
#include "model/tool_dispatch.h"
#include "support/program_fixture.h"
#include "support/picture_image.h"
#include "support/test_names.h"

using CellEdits = ProgramTest;

TEST_F(CellEdits, StartUpPenClickStoresBlankSpace) {
    shownScreen(session).codes[cellIndex(3, 4)] = 81;
    shownScreen(session).colours[cellIndex(3, 4)] = 2;
    toolClick(session, 3, 4);
    finishEvent();
    EXPECT_EQ(shownScreen(session).codes[cellIndex(3, 4)], 32);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(3, 4)], 14);
}

struct PickerCase {
    int32_t charset;
    int32_t index;
    int32_t code;
};

std::ostream& operator<<(std::ostream& out, const PickerCase& c) {
    return out << "charset " << c.charset << " index " << c.index;
}

class PickerMapping : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerMapping, MapsIndexToScreenCode) {
    shownScreen(session).charset = GetParam().charset;
    EXPECT_EQ(pickerScreenCode(session, GetParam().index), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Table, PickerMapping,
                         ::testing::Values(PickerCase{CharsetUpper, 0, 32}, PickerCase{CharsetLower, 0, 32},
                                           PickerCase{CharsetUpper, 128, 160}, PickerCase{CharsetUpper, 200, 235},
                                           PickerCase{CharsetLower, 200, 184}, PickerCase{CharsetUpper, -1, 224},
                                           PickerCase{CharsetLower, 127, 93}),
                         [](const auto& info) {
                             return caseName(charsetName(info.param.charset), "_Index", numberName(info.param.index));
                         });

TEST(PickerOrderTable, EachSetIsAPermutationOfTheFirst128Codes) {
    for (int set = 0; set < 2; ++set) {
        bool seen[128] = {};
        for (int i = 0; i < 128; ++i) {
            ASSERT_LT(PickerOrder[set * 128 + i], 128);
            seen[PickerOrder[set * 128 + i]] = true;
        }
        for (bool s : seen) EXPECT_TRUE(s);
    }
}

TEST_F(CellEdits, PlotCellClipsToTheGrid) {
    session.editor.selectedIndex = 1;
    session.editor.selectedColour = 2;
    const std::vector<uint8_t> before = currentImage();
    plotCell(session, 40, 0);
    plotCell(session, -1, 3);
    plotCell(session, 5, 25);
    EXPECT_EQ(before, currentImage());
    plotCell(session, 39, 24);
    EXPECT_EQ(shownScreen(session).codes[999], 1);
    EXPECT_EQ(shownScreen(session).colours[999], 2);
}

TEST_F(CellEdits, RightClickErasesTheCodeOnlyAndKeepsTheAnchor) {
    for (int32_t tool : {ToolPen, ToolLine, ToolFill}) {
        session.editor.toolMode = tool;
        session.editor.anchorColumn = 7;
        session.editor.anchorRow = 8;
        shownScreen(session).codes[cellIndex(5, 5)] = 81;
        shownScreen(session).colours[cellIndex(5, 5)] = 2;
        eraseCell(session, 5, 5);
        finishEvent();
        EXPECT_EQ(shownScreen(session).codes[cellIndex(5, 5)], 32);
        EXPECT_EQ(shownScreen(session).colours[cellIndex(5, 5)], 2);
        EXPECT_EQ(session.editor.anchorColumn, 7);
        EXPECT_EQ(session.editor.anchorRow, 8);
    }
}

TEST_F(CellEdits, EraseOutsideTheGridChangesNothing) {
    const std::vector<uint8_t> before = currentImage();
    eraseCell(session, 3, 25);
    finishEvent();
    eraseCell(session, -1, 0);
    finishEvent();
    eraseCell(session, 40, 0);
    finishEvent();
    EXPECT_EQ(before, currentImage());
}

TEST_F(CellEdits, ClearScreenKeepsTheEditingState) {
    session.editor = {37, 3, ToolFill, 4, 5, 1, 2};
    shownScreen(session).background = 9;
    shownScreen(session).charset = CharsetLower;
    shownScreen(session).codes[0] = 81;
    shownScreen(session).colours[0] = 3;
    clearScreen(session);
    finishEvent();
    for (int i = 0; i < CellCount; ++i) {
        ASSERT_EQ(shownScreen(session).codes[i], 32);
        ASSERT_EQ(shownScreen(session).colours[i], 14);
    }
    EXPECT_EQ(session.editor.selectedIndex, 37);
    EXPECT_EQ(session.editor.selectedColour, 3);
    EXPECT_EQ(shownScreen(session).background, 9);
    EXPECT_EQ(session.editor.toolMode, ToolFill);
    EXPECT_EQ(session.editor.anchorColumn, 4);
    EXPECT_EQ(session.editor.anchorRow, 5);
}

TEST_F(CellEdits, PenDragPaintsOnlyWhenTheLeftButtonIsHeld) {
    session.editor.selectedIndex = 1;
    toolMove(session, 2, 2, false);
    finishEvent();
    EXPECT_EQ(shownScreen(session).codes[cellIndex(2, 2)], 32);
    toolMove(session, 2, 2, true);
    finishEvent();
    EXPECT_EQ(shownScreen(session).codes[cellIndex(2, 2)], 1);
}
