// Cut, Copy and Paste through the real routing on the fake platform's clipboard, and the brush they give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "support/picture_image.h"
#include "app/menu_bar.h"
#include "convert/format_table.h"
#include "file/import_export.h"
#include "formats/cell_block_format.h"
#include "formats/cell_text.h"
#include "formats/image_format.h"
#include "model/brush.h"
#include "app/editor_session.h"
#include "app/loaded_files.h"
#include "model/history.h"
#include "model/selection.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/image_codec.h"
#include "platform/window.h"
#include "support/program_fixture.h"
#include "support/routed_events.h"
#include "support/temp_folder.h"
#include "support/test_names.h"
#include "view/palette.h"

namespace {

void routeView(ViewEventType type, int32_t column, int32_t row, int32_t buttons = 0) {
    routeViewEvent(ScreenCanvas, type, {16 * column + 8, 16 * row + 8, buttons, 0, 0});
}

void selectCells(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow) {
    routeMenu(MenuSelect);
    routeView(LeftPress, fromColumn, fromRow, ButtonLeft);
    routeView(PointerMove, toColumn, toRow, ButtonLeft);
    routeView(LeftClick, toColumn, toRow);
}

std::vector<uint8_t> picture() { return currentImage(); }

CellBlock block(int32_t columns, int32_t rows, std::vector<uint8_t> codes, std::vector<uint8_t> colours) {
    return CellBlock{columns, rows, std::move(codes), std::move(colours)};
}

const std::vector<uint8_t>* clipboardForm(const std::string& type) {
    for (const ClipboardForm& form : fake.clipboardForms)
        if (form.type == type) return &form.bytes;
    return nullptr;
}

// Whether every pixel of the cell on the screen view is `colour`.
bool viewCellIs(int32_t column, int32_t row, uint32_t colour) {
    const std::vector<uint32_t> image = fakeCanvasImage(ScreenCanvas);
    const int32_t width = canvasWidth(ScreenCanvas);
    // Inside the cell's grid dots and pointer outline.
    for (int32_t y = 16 * row + 1; y < 16 * row + 15; ++y)
        for (int32_t x = 16 * column + 1; x < 16 * column + 15; ++x)
            if (image[size_t(y * width + x)] != (colour & 0xFFFFFF)) return false;
    return true;
}

class Clipboard : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            shownScreen(session).codes[cell] = uint8_t(cell * 7);
            shownScreen(session).colours[cell] = uint8_t(cell % 16);
        }
        clearHistory(session);
    }
    // Cells (2, 3) to (4, 4) as they are now.
    static CellBlock cellsOfTheSelection() {
        CellBlock cells = block(3, 2, {}, {});
        for (int32_t row = 3; row <= 4; ++row)
            for (int32_t column = 2; column <= 4; ++column) {
                cells.codes.push_back(shownScreen(session).codes[cellIndex(column, row)]);
                cells.colours.push_back(shownScreen(session).colours[cellIndex(column, row)]);
            }
        return cells;
    }
    void putCellsOnClipboard(const CellBlock& cells) {
        fake.clipboardForms = {{CellBlockType, cellBlockBytes(cells)}};
    }
};

TEST_F(Clipboard, CopyPutsTheCellsAPngAndTheTextOfTheSelection) {
    selectCells(4, 4, 2, 3);
    const std::vector<uint8_t> before = picture();
    routeMenu(MenuCopy);
    const CellBlock cells = cellsOfTheSelection();
    ASSERT_NE(clipboardForm(CellBlockType), nullptr);
    EXPECT_EQ(*clipboardForm(CellBlockType), cellBlockBytes(cells));
    ASSERT_NE(clipboardForm("image/png"), nullptr);
    EXPECT_EQ(*clipboardForm("image/png"), exportCellsPng(cells, 6));
    EXPECT_EQ(fake.clipboardText, cellBlockText(cells));
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(canUndo(session));
}

TEST_F(Clipboard, CopyAndCutWithoutASelectionLeaveClipboardAndPictureAlone) {
    const std::vector<uint8_t> before = picture();
    fake.clipboardText = U"kept";
    routeMenu(MenuCopy);
    routeMenu(MenuCut);
    EXPECT_TRUE(fake.clipboardForms.empty());
    EXPECT_EQ(fake.clipboardText, U"kept");
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(menuEnabled(MenuCut));
    EXPECT_FALSE(menuEnabled(MenuCopy));
}

TEST_F(Clipboard, CutCopiesThenBlanksTheSelectionKeepingItsColoursInOneStep) {
    selectCells(2, 3, 4, 4);
    const std::vector<uint8_t> before = picture();
    const CellBlock cells = cellsOfTheSelection();
    routeMenu(MenuCut);
    EXPECT_EQ(*clipboardForm(CellBlockType), cellBlockBytes(cells));
    std::vector<uint8_t> expected = before;
    for (int32_t row = 3; row <= 4; ++row)
        for (int32_t column = 2; column <= 4; ++column) expected[size_t(cellIndex(column, row))] = BlankCode;
    EXPECT_EQ(picture(), expected);
    EXPECT_EQ(undoStepCount(session), 1);
    routeMenu(MenuUndo);
    EXPECT_EQ(picture(), before);
}

TEST_F(Clipboard, PastedCellsFollowThePointerUntilAClickStampsThem) {
    putCellsOnClipboard(block(2, 1, {160, 160}, {2, 5}));
    routeMenu(MenuPaste);
    ASSERT_TRUE(brushPresent(session));
    const std::vector<uint8_t> before = picture();
    routeView(PointerMove, 10, 12);
    EXPECT_TRUE(viewCellIs(10, 12, session.palette[2]));
    EXPECT_TRUE(viewCellIs(11, 12, session.palette[5]));
    routeView(PointerMove, 30, 1);
    EXPECT_TRUE(viewCellIs(30, 1, session.palette[2]));
    EXPECT_FALSE(viewCellIs(10, 12, session.palette[2]));
    EXPECT_EQ(picture(), before);
    routeView(LeftClick, 30, 1);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(30, 1)], 160);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(30, 1)], 2);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(31, 1)], 160);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(31, 1)], 5);
    EXPECT_TRUE(brushPresent(session));
}

// Control+V and Edit > Paste carry no pointer position of their own.
TEST_F(Clipboard, PastedCellsShowAtOnceWhereThePointerWasLastSeen) {
    routeView(PointerMove, 10, 12);
    putCellsOnClipboard(block(1, 1, {160}, {2}));
    routeMenu(MenuPaste);
    EXPECT_TRUE(viewCellIs(10, 12, session.palette[2]));
    EXPECT_FALSE(viewCellIs(0, 0, session.palette[2]));
}

TEST_F(Clipboard, EachStampIsOneStep) {
    putCellsOnClipboard(block(2, 2, {1, 2, 3, 4}, {1, 2, 3, 4}));
    routeMenu(MenuPaste);
    routeView(LeftClick, 5, 5);
    const std::vector<uint8_t> afterFirst = picture();
    // A pen drag with the brush up paints nothing; its closing click stamps.
    routeView(PointerMove, 20, 20, ButtonLeft);
    routeView(PointerMove, 21, 20, ButtonLeft);
    routeView(LeftClick, 21, 20);
    EXPECT_EQ(undoStepCount(session), 2);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(20, 20)], uint8_t(cellIndex(20, 20) * 7));
    routeMenu(MenuUndo);
    EXPECT_EQ(picture(), afterFirst);
}

struct StampPlace {
    const char* name;
    int32_t column, row;
};

void PrintTo(const StampPlace& place, std::ostream* os) { *os << place.name; }

class StampsAtTheEdge : public Clipboard, public testing::WithParamInterface<StampPlace> {};

TEST_P(StampsAtTheEdge, KeepWhatLandsInTheGrid) {
    const CellBlock cells = block(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    std::vector<uint8_t> expected = picture();
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            if (cellInGrid(GetParam().column + x, GetParam().row + y)) {
                const int32_t cell = cellIndex(GetParam().column + x, GetParam().row + y);
                expected[size_t(cell)] = cells.codes[size_t(3 * y + x)];
                expected[size_t(CellCount + cell)] = cells.colours[size_t(3 * y + x)];
            }
    takeUpBrush(session, cells);
    finishEvent();
    stampBrush(session, GetParam().column, GetParam().row);
    finishEvent();
    EXPECT_EQ(picture(), expected);
}

INSTANTIATE_TEST_SUITE_P(Places, StampsAtTheEdge,
                         testing::Values(StampPlace{"Inside", 10, 10}, StampPlace{"BottomRightCorner", 38, 23},
                                         StampPlace{"PastTheLeftAndTop", -1, -2}, StampPlace{"BelowTheGrid", 5, 25},
                                         StampPlace{"RightOfTheGrid", 40, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clipboard, ARightClickPutsTheBrushAwayAndErasesNothing) {
    putCellsOnClipboard(block(1, 1, {81}, {2}));
    routeMenu(MenuPaste);
    const std::vector<uint8_t> before = picture();
    routeView(RightClick, 3, 3);
    EXPECT_FALSE(brushPresent(session));
    EXPECT_EQ(picture(), before);
    routeView(RightClick, 3, 3);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(3, 3)], BlankCode);
}

TEST_F(Clipboard, ChoosingAToolPutsTheBrushAwayAndRedrawsNothing) {
    putCellsOnClipboard(block(1, 1, {81}, {2}));
    routeMenu(MenuPaste);
    const int64_t shown = canvasShowCount(ScreenCanvas);
    routeMenu(MenuFill);
    EXPECT_FALSE(brushPresent(session));
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown);
}

TEST_F(Clipboard, PasteRedrawsOnce) {
    putCellsOnClipboard(block(1, 1, {81}, {2}));
    const int64_t shown = canvasShowCount(ScreenCanvas);
    routeMenu(MenuPaste);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), shown + 1);
}

TEST_F(Clipboard, PastedTextTakesTheSelectedColour) {
    fake.clipboardHoldsText = true;
    fake.clipboardText = U"HI!\n●";
    session.editor.selectedColour = 5;
    routeMenu(MenuPaste);
    ASSERT_TRUE(brushPresent(session));
    EXPECT_EQ(session.brush.cells.columns, 3);
    EXPECT_EQ(session.brush.cells.rows, 2);
    EXPECT_EQ(session.brush.cells.codes, (std::vector<uint8_t>{8, 9, 33, 81, 32, 32}));
    EXPECT_EQ(session.brush.cells.colours, std::vector<uint8_t>(6, 5));
}

TEST_F(Clipboard, PastedImageOfExactCellsGivesThoseCells) {
    const CellBlock cells = block(2, 1, {81, 42}, {2, 7});
    fake.clipboardImage = exportCellsPng(cells, 6);
    routeMenu(MenuPaste);
    ASSERT_TRUE(brushPresent(session));
    EXPECT_EQ(session.brush.cells.codes, cells.codes);
    EXPECT_EQ(session.brush.cells.colours, cells.colours);
    EXPECT_EQ(fake.busyPointer, 0);
}

TEST_F(Clipboard, TheProgramsOwnCellsComeFirst) {
    const CellBlock cells = block(1, 1, {200}, {33});
    fake.clipboardForms = {{"image/png", exportCellsPng(block(2, 2, {1, 1, 1, 1}, {1, 1, 1, 1}), 6)},
                           {CellBlockType, cellBlockBytes(cells)}};
    fake.clipboardHoldsText = true;
    fake.clipboardText = U"text";
    routeMenu(MenuPaste);
    EXPECT_EQ(session.brush.cells.codes, cells.codes);
    EXPECT_EQ(session.brush.cells.colours, cells.colours);
}

TEST_F(Clipboard, AnUnreadableImageGivesWayToTextOrSaysWhy) {
    fake.clipboardImage = {'n', 'o', 't'};
    routeMenu(MenuPaste);
    EXPECT_FALSE(brushPresent(session));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].caption, "Paste");
    EXPECT_EQ(fake.messages[0].text.rfind("The clipboard's image: not an image that can be read (", 0), 0u);
    fake.clipboardHoldsText = true;
    fake.clipboardText = U"A";
    routeMenu(MenuPaste);
    EXPECT_TRUE(brushPresent(session));
    EXPECT_EQ(fake.messages.size(), 1u);
}

TEST_F(Clipboard, PasteIsGreyedUntilTheClipboardHoldsSomethingToPaste) {
    routeMenu(MenuPen);
    EXPECT_FALSE(menuEnabled(MenuPaste));
    routeMenu(MenuPaste);
    EXPECT_FALSE(brushPresent(session));
    fake.clipboardForms = {{"application/x-other", {1}}};
    routeMenu(MenuPen);
    EXPECT_FALSE(menuEnabled(MenuPaste));
    fake.clipboardHoldsText = true;
    routeMenu(MenuPen);
    EXPECT_TRUE(menuEnabled(MenuPaste));
}

// A file copied in a file manager: its addresses (text/uri-list) and, as file managers add, its path as text.
struct CopiedFiles {
    const char* name;
    std::vector<std::string> files;  // "" for a remote address; "image.png" and "art.seq" exist
    const char* pasted;              // the file the brush is read from, or null when Paste stays greyed
};

void PrintTo(const CopiedFiles& c, std::ostream* os) { *os << c.name; }

class PasteOfCopiedFiles : public Clipboard, public testing::WithParamInterface<CopiedFiles> {};

TEST_P(PasteOfCopiedFiles, ReadsOneLocalFileAsImportDoesElseStaysGreyed) {
    const TempFolder folder;
    Picture art = blankPicture();
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        art.codes[cell] = uint8_t(cell % 3 == 0 ? 81 : 32);
        art.colours[cell] = uint8_t(cell % 3 == 0 ? 5 : 14);
    }
    folder.write("image.png", exportPng(art, ConvertOptions{}));
    folder.write("art.seq", formatNamed("seq")->exportFile(art, ConvertOptions{}));
    folder.write("notes.txt", std::vector<uint8_t>{'h', 'i'});
    for (const std::string& file : GetParam().files) fake.clipboardFiles.push_back(file.empty() ? "" : folder / file);
    fake.clipboardHoldsText = true;
    fake.clipboardText = U"file:///somewhere";

    routeMenu(MenuPen);
    EXPECT_EQ(menuEnabled(MenuPaste), GetParam().pasted != nullptr);
    routeMenu(MenuPaste);
    EXPECT_EQ(brushPresent(session), GetParam().pasted != nullptr);
    EXPECT_EQ(fake.messages.size(), 0u);
    if (GetParam().pasted == nullptr) return;
    EXPECT_EQ(session.brush.cells.columns, GridColumns);
    EXPECT_EQ(session.brush.cells.rows, GridRows);
    EXPECT_EQ(session.brush.cells.codes[0], 81);
    // The brush is the picture Import makes of the file.
    installLoadedFile(session, importPictureFile(session, folder / GetParam().pasted));
    EXPECT_EQ(session.brush.cells.codes, shownScreen(session).codes);
    EXPECT_EQ(session.brush.cells.colours, shownScreen(session).colours);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PasteOfCopiedFiles,
    testing::Values(CopiedFiles{"OneLocalImage", {"image.png"}, "image.png"},
                    CopiedFiles{"OneSeqFile", {"art.seq"}, "art.seq"},
                    CopiedFiles{"TwoFiles", {"image.png", "art.seq"}, nullptr},
                    CopiedFiles{"ARemoteAddress", {""}, nullptr},
                    CopiedFiles{"AFileImportCannotRead", {"notes.txt"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clipboard, ACopiedFileThatCannotBeReadSaysWhyAndGivesNoBrush) {
    const TempFolder folder;
    fake.clipboardFiles = {folder / "gone.png"};
    routeMenu(MenuPaste);
    EXPECT_FALSE(brushPresent(session));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].caption, "Paste");
    EXPECT_EQ(fake.messages[0].text, folder / "gone.png: no such file");
}

TEST_F(Clipboard, InsertAndDeleteKeepTheirMeaningWithTheBrushUp) {
    putCellsOnClipboard(block(1, 1, {81}, {2}));
    routeMenu(MenuPaste);
    const uint8_t lastOfRow = shownScreen(session).codes[cellIndex(39, 7)];
    postViewEvent(ScreenCanvas, KeyDown, {16 * 5 + 8, 16 * 7 + 8, 0, KeyInsert, 0});
    takeNextEvent();
    routeEvent();
    EXPECT_EQ(shownScreen(session).codes[cellIndex(6, 7)], uint8_t(cellIndex(5, 7) * 7));
    EXPECT_NE(shownScreen(session).codes[cellIndex(39, 7)], lastOfRow);
}

}  // namespace
