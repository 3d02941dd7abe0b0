// The three forms a block of cells takes on the clipboard: the program's own bytes, text and a PNG, each read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "c64/glyphs.h"
#include "c64/palette.h"
#include "c64/screen_code_text.h"
#include "formats/cell_block_format.h"
#include "formats/cell_text.h"
#include "formats/image_format.h"
#include "platform/image_codec.h"

namespace {

CellBlock block(int32_t columns, int32_t rows, std::vector<uint8_t> codes, std::vector<uint8_t> colours,
                int32_t charset = CharsetUpper) {
    CellBlock block{columns, rows, std::move(codes), std::move(colours)};
    block.charset = charset;
    return block;
}

// Every code and colour byte somewhere, in a block as wide and high as the grid.
CellBlock wholeGridBlock() {
    CellBlock cells = block(GridColumns, GridRows, std::vector<uint8_t>(CellCount), std::vector<uint8_t>(CellCount));
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        cells.codes[size_t(cell)] = uint8_t(cell * 7);
        cells.colours[size_t(cell)] = uint8_t(cell * 13);
    }
    return cells;
}

void expectSameCells(const CellBlock& read, const CellBlock& written) {
    EXPECT_EQ(read.columns, written.columns);
    EXPECT_EQ(read.rows, written.rows);
    EXPECT_EQ(read.charset, written.charset);
    EXPECT_EQ(read.codes, written.codes);
    EXPECT_EQ(read.colours, written.colours);
}

TEST(CellBlockFormat, LaysOutHeaderCodesThenColours) {
    EXPECT_EQ(cellBlockBytes(block(2, 1, {1, 160}, {3, 200}, CharsetLower)),
              (std::vector<uint8_t>{'T', 'G', 'C', 'B', 1, 2, 1, 1, 1, 160, 3, 200}));
}

TEST(CellBlockFormat, ReadsBackEveryCodeAndColourByte) {
    for (const CellBlock& written : {wholeGridBlock(), block(1, 1, {255}, {255}, CharsetLower)}) {
        CellBlock read;
        ASSERT_TRUE(readCellBlock(cellBlockBytes(written), read));
        expectSameCells(read, written);
    }
}

struct BadBytes {
    const char* name;
    std::vector<uint8_t> bytes;
};

void PrintTo(const BadBytes& bad, std::ostream* os) { *os << bad.name; }

class CellBlockRefused : public testing::TestWithParam<BadBytes> {};

TEST_P(CellBlockRefused, AndLeavesTheBlockAlone) {
    CellBlock cells = block(1, 1, {7}, {8});
    EXPECT_FALSE(readCellBlock(GetParam().bytes, cells));
    expectSameCells(cells, block(1, 1, {7}, {8}));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CellBlockRefused,
    testing::Values(BadBytes{"Empty", {}}, BadBytes{"HeaderOnly", {'T', 'G', 'C', 'B', 1, 1, 1, 0}},
                    BadBytes{"OtherMagic", {'T', 'G', 'C', 'X', 1, 1, 1, 0, 1, 1}},
                    BadBytes{"LaterVersion", {'T', 'G', 'C', 'B', 2, 1, 1, 0, 1, 1}},
                    BadBytes{"NoColumns", {'T', 'G', 'C', 'B', 1, 0, 1, 0}},
                    BadBytes{"WiderThanTheGrid", {'T', 'G', 'C', 'B', 1, 41, 1, 0}},
                    BadBytes{"HigherThanTheGrid", {'T', 'G', 'C', 'B', 1, 1, 26, 0}},
                    BadBytes{"UnknownCharacterSet", {'T', 'G', 'C', 'B', 1, 1, 1, 2, 1, 1}},
                    BadBytes{"ColoursMissing", {'T', 'G', 'C', 'B', 1, 2, 1, 0, 1, 1, 1}},
                    BadBytes{"BytesLeftOver", {'T', 'G', 'C', 'B', 1, 1, 1, 0, 1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellText, IsOneLineARowInTheBlocksCharacterSet) {
    // "HI", a ball and a reverse space over "a" and a full stop, in either set.
    const std::vector<uint8_t> codes = {8, 9, 81, 160, 1, 46, 32, 32};
    EXPECT_EQ(cellBlockText(block(4, 2, codes, std::vector<uint8_t>(8, 1))), U"HI●█\nA.  \n");
    EXPECT_EQ(cellBlockText(block(4, 2, codes, std::vector<uint8_t>(8, 1), CharsetLower)), U"hiQ█\na.  \n");
}

TEST(CellText, ReadsEachLineAsARowInTheColourGiven) {
    const CellBlock cells = textCellBlock(U"HI●\r\nA\rb\n", CharsetUpper, 5);
    expectSameCells(cells, block(3, 3, {8, 9, 81, 1, 32, 32, 2, 32, 32}, std::vector<uint8_t>(9, 5)));
}

TEST(CellText, MakesCharactersWithoutACodeSpaces) {
    expectSameCells(textCellBlock(U"é\t~x", CharsetLower, 0), block(4, 1, {32, 32, 32, 24}, {0, 0, 0, 0}, CharsetLower));
}

TEST(CellText, KeepsToTheGrid) {
    // Row 25 holds 3 characters, rows 26 and later (cut off) more.
    const std::u32string text = std::u32string(24, U'\n') + U"ABC\n" + std::u32string(50, U'A');
    const CellBlock cells = textCellBlock(text, CharsetUpper, 1);
    EXPECT_EQ(cells.columns, 3);
    EXPECT_EQ(cells.rows, GridRows);
    const CellBlock wide = textCellBlock(std::u32string(50, U'A'), CharsetUpper, 1);
    EXPECT_EQ(wide.columns, GridColumns);
    EXPECT_EQ(wide.rows, 1);
}

TEST(CellText, IsEmptyWithoutACharacter) {
    for (const std::u32string& text : {std::u32string(), std::u32string(U"\n"), std::u32string(U"\r\n\n")})
        EXPECT_TRUE(cellBlockEmpty(textCellBlock(text, CharsetUpper, 1)));
}

TEST(CellText, ReadsEveryCellBackAsACodeShowingTheSameCharacter) {
    const CellBlock cells = wholeGridBlock();
    const CellBlock read = textCellBlock(cellBlockText(cells), CharsetUpper, 3);
    ASSERT_EQ(read.codes.size(), cells.codes.size());
    // Code 7·n goes through every code; those sharing a character (a letter and its reverse form, blank glyphs)
    // come back as the one typing or the lowest code gives.
    for (size_t cell = 0; cell < cells.codes.size(); ++cell)
        EXPECT_EQ(uint32_t(screenCodeCharacter(CharsetUpper, read.codes[cell])),
                  uint32_t(screenCodeCharacter(CharsetUpper, cells.codes[cell])))
            << "cell " << cell;
    EXPECT_EQ(read.colours, std::vector<uint8_t>(CellCount, 3));
}

RgbImage decoded(const std::vector<uint8_t>& png) {
    RgbImage image;
    std::string error;
    EXPECT_TRUE(decodeImage(png, image, error)) << error;
    return image;
}

TEST(CellsPng, DrawsEachCellAt8PixelsOnTheBackground) {
    const CellBlock cells = block(2, 1, {1, 160}, {2, 17});
    const RgbImage image = decoded(exportCellsPng(cells, 22));
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const bool set = (glyphRow(CharsetUpper, cells.codes[size_t(x / 8)], y) >> (7 - x % 8)) & 1;
            // Colour 17 and background 22 show as 1 and 6, as a C64 takes their low four bits.
            const uint32_t expected = set ? C64Palette[x < 8 ? 2 : 1] : C64Palette[6];
            EXPECT_EQ(image.pixels[size_t(y * 16 + x)] & 0xFFFFFF, expected) << x << "," << y;
        }
}

TEST(ImageCells, GiveBackTheExactCellsOfTheirOwnPng) {
    // Cells that draw something and one palette colour each; both sets.
    for (const int32_t charset : {CharsetUpper, CharsetLower}) {
        std::vector<uint8_t> codes, colours;
        for (int32_t cell = 0; cell < 21; ++cell) {
            codes.push_back(uint8_t(65 + cell * 9));
            colours.push_back(uint8_t((cell + 7) % 16 == 6 ? 1 : (cell + 7) % 16));
        }
        const CellBlock written = block(7, 3, codes, colours, charset);
        const ImportedCells read = importImageCells(exportCellsPng(written, 6), charset, 6);
        ASSERT_EQ(read.error, "");
        expectSameCells(read.cells, written);
    }
}

TEST(ImageCells, AreTheImagesSizeInCellsRoundedUp) {
    RgbImage image{20, 9, std::vector<uint32_t>(180)};
    for (size_t pixel = 0; pixel < image.pixels.size(); ++pixel) image.pixels[pixel] = uint32_t(pixel * 0x010203);
    const ImportedCells read = importImageCells(encodePng(image), CharsetUpper, 0);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.cells.columns, 3);
    EXPECT_EQ(read.cells.rows, 2);
    EXPECT_EQ(read.cells.codes.size(), 6u);
    EXPECT_EQ(read.cells.colours.size(), 6u);
}

struct FittedSize {
    const char* name;
    int32_t width, height, columns, rows;
};

void PrintTo(const FittedSize& size, std::ostream* os) { *os << size.name; }

class LargeImageCells : public testing::TestWithParam<FittedSize> {};

TEST_P(LargeImageCells, FitWithinTheGrid) {
    const FittedSize& size = GetParam();
    const RgbImage image{size.width, size.height, std::vector<uint32_t>(size_t(size.width * size.height), 0x00FFFFFF)};
    const ImportedCells read = importImageCells(encodePng(image), CharsetUpper, 6);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.cells.columns, size.columns);
    EXPECT_EQ(read.cells.rows, size.rows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeImageCells,
                         testing::Values(FittedSize{"PictureSize", 320, 200, 40, 25},
                                         FittedSize{"TwiceThePicture", 640, 400, 40, 25},
                                         FittedSize{"Wide", 1000, 100, 40, 4},
                                         FittedSize{"Tall", 100, 1000, 3, 25},
                                         FittedSize{"OnePixel", 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCells, OfBytesThatAreNoImageSayWhy) {
    const ImportedCells read = importImageCells({'n', 'o', 't'}, CharsetUpper, 6);
    EXPECT_EQ(read.error.rfind("not an image that can be read (", 0), 0u) << read.error;
    EXPECT_TRUE(cellBlockEmpty(read.cells));
}

}  // namespace
