// What a document is: a blank screen, a document of one screen, and the ROM's two character sets.
#include <gtest/gtest.h>

#include <algorithm>

#include "c64/char_rom.h"
#include "document/cell_block.h"
#include "document/document.h"

namespace {

// With no size given, blankScreen makes the 40 by 25 screen that this test describes.
TEST(Screen, BlankIsSpacesInLightBlueOnBlackInsideALightBlueBorder) {
    const Screen screen = blankScreen();
    EXPECT_EQ(screen.columns, 40);
    EXPECT_EQ(screen.rows, 25);
    ASSERT_EQ(screen.codes.size(), 1000u);
    ASSERT_EQ(screen.colours.size(), 1000u);
    EXPECT_TRUE(std::all_of(screen.codes.begin(), screen.codes.end(), [](uint8_t code) { return code == 32; }));
    EXPECT_TRUE(std::all_of(screen.colours.begin(), screen.colours.end(), [](uint8_t colour) { return colour == 14; }));
    EXPECT_EQ(screen.background, 0);
    EXPECT_EQ(screen.border, 14);
    EXPECT_EQ(screen.charset, CharsetUpper);
}

// Cells are stored row by row, so (x, y) is at y * columns + x. For example, (1, 1) with 3 columns
// gives 4. cellOnScreen rejects x equal to columns, y equal to rows, and negative values.
TEST(Screen, SizeIsCarriedAsNumbersAndCellsAreRowByRow) {
    const Screen block = blankScreen(3, 2);
    EXPECT_EQ(block.codes.size(), 6u);
    EXPECT_TRUE(cellOnScreen(block, 2, 1));
    EXPECT_FALSE(cellOnScreen(block, 3, 0));
    EXPECT_FALSE(cellOnScreen(block, 0, 2));
    EXPECT_FALSE(cellOnScreen(block, -1, 0));
    EXPECT_EQ(screenCellIndex(block, 1, 1), 4);
}

// A block is empty when either dimension is zero, as in a default-constructed CellBlock.
TEST(Screen, ABlockOfCellsIsEmptyUntilItHasColumnsAndRows) {
    EXPECT_TRUE(cellBlockEmpty(CellBlock()));
    EXPECT_TRUE(cellBlockEmpty(blankScreen(0, 5)));
    EXPECT_FALSE(cellBlockEmpty(blankScreen(1, 1)));
}

TEST(Document, OfOneScreenHoldsItAndBothRomSets) {
    Screen screen = blankScreen();
    // A changed code and the lower set are used to show that documentOfScreen keeps the screen as
    // given.
    screen.codes[7] = 81;
    screen.charset = CharsetLower;
    const Document document = documentOfScreen(screen);
    ASSERT_EQ(document.screens.size(), 1u);
    EXPECT_EQ(document.screens[0].codes[7], 81);
    ASSERT_EQ(document.characterSets.size(), 2u);
    // characterSets is indexed by the same charset constants that a screen uses.
    EXPECT_EQ(document.characterSets[CharsetUpper].name, "upper");
    EXPECT_EQ(document.characterSets[CharsetLower].name, "lower");
}

// Codes 0..127 are the ROM's glyphs; 128..255 their reverse forms.
TEST(CharacterSet, RomSetsAreTheRomAndItsInverse) {
    // Each glyph takes 8 bytes, so the first 1024 bytes hold codes 0 to 127, copied from the ROM
    // at charset * 1024. The next 1024 bytes are the same bytes with every bit inverted.
    for (int32_t charset : {CharsetUpper, CharsetLower}) {
        const CharacterSet set = romCharacterSet(charset);
        for (int32_t byte = 0; byte < 1024; ++byte) {
            ASSERT_EQ(set.glyphs[size_t(byte)], CharRom[charset * 1024 + byte]) << byte;
            ASSERT_EQ(set.glyphs[size_t(1024 + byte)], uint8_t(~CharRom[charset * 1024 + byte])) << byte;
        }
    }
}

}  // namespace
