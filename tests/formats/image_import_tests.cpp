// Image import: exact renderings give their picture back (normalised by the tie rules), the tie rules,
// --background, and how images of other sizes are fitted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "imaging/image_fitting.h"
#include "formats/image_format.h"
#include "c64/char_rom.h"
#include "platform/image_codec.h"
#include "support/exhaustive_matching.h"
#include "c64/glyphs.h"
#include "c64/palette.h"

namespace {

// What importing an exact rendering gives: a cell that shows only the background is blank, any other
// cell takes the lowest code with the same glyph; colours and background by their low four bits.
Picture normalised(const Picture& picture) {
    uint8_t glyphs[2048];
    buildGlyphs(glyphs, picture.charset);
    Picture result = picture;
    const int32_t background = picture.background & 15;
    result.background = uint8_t(background);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        const int32_t code = picture.codes[cell], colour = picture.colours[cell] & 15;
        const bool empty = std::all_of(glyphs + 8 * code, glyphs + 8 * code + 8, [](uint8_t bits) { return bits == 0; });
        if (empty || colour == background) {
            result.codes[cell] = BlankCode;
            result.colours[cell] = BlankColour;
            continue;
        }
        int32_t lowest = 0;
        while (std::memcmp(glyphs + 8 * lowest, glyphs + 8 * code, 8) != 0) ++lowest;
        result.codes[cell] = uint8_t(lowest);
        result.colours[cell] = uint8_t(colour);
    }
    return result;
}

void expectSamePicture(const Picture& got, const Picture& expected) {
    EXPECT_EQ(int32_t(got.background), int32_t(expected.background));
    EXPECT_EQ(got.charset, expected.charset);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(int32_t(got.codes[cell]), int32_t(expected.codes[cell])) << "cell " << cell;
        EXPECT_EQ(int32_t(got.colours[cell]), int32_t(expected.colours[cell])) << "cell " << cell;
    }
}

// Every code four times, colour bytes up to 255; cells 0 and 1 show two different colours in letter
// shapes, so no other background can draw the picture exactly.
Picture everyCodePicture(int32_t charset, uint8_t background) {
    Picture picture = blankPicture();
    std::mt19937 random(uint32_t(charset * 256 + background));
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        picture.codes[cell] = uint8_t(cell);
        picture.colours[cell] = uint8_t(random());
    }
    picture.codes[0] = 1;
    picture.colours[0] = uint8_t(((background & 15) + 1) % 16);
    picture.codes[1] = 2;
    picture.colours[1] = uint8_t(((background & 15) + 2) % 16 + 32);
    picture.background = background;
    picture.charset = charset;
    picture.border = 9;
    return picture;
}

struct RoundTrip {
    const char* name;
    int32_t scale;
    bool withBorder;
    int32_t charset;
    uint8_t background;
};

class ExactImport : public testing::TestWithParam<RoundTrip> {};

TEST_P(ExactImport, GivesThePictureBackUnderBothMeasures) {
    const RoundTrip& trip = GetParam();
    const Picture picture = everyCodePicture(trip.charset, trip.background);
    ConvertOptions options;
    options.scale = trip.scale;
    options.withBorder = trip.withBorder;
    options.charset = trip.charset;
    const Bytes file = exportPng(picture, options);
    for (const int32_t metric : {MetricPerceptual, MetricRgb}) {
        SCOPED_TRACE(metric == MetricRgb ? "rgb" : "perceptual");
        options.metric = metric;
        const ImportedPicture imported = importImage(file, options);
        ASSERT_EQ(imported.error, "");
        expectSamePicture(imported.picture, normalised(picture));
        if (trip.withBorder) {
            EXPECT_EQ(imported.picture.border, 9);
            EXPECT_EQ(imported.notes, std::vector<std::string>{"border colour 9 found around the picture"});
        } else {
            EXPECT_EQ(imported.notes, std::vector<std::string>{});
        }
    }
}

const RoundTrip RoundTrips[] = {
    {"Scale1Upper", 1, false, CharsetUpper, 6},
    {"Scale1LowerWithBorder", 1, true, CharsetLower, 0},
    {"Scale2UpperWithBorderBackgroundAbove15", 2, true, CharsetUpper, 0x9B},
    {"Scale3Lower", 3, false, CharsetLower, 15},
    {"Scale5UpperWithBorder", 5, true, CharsetUpper, 1},
    {"Scale8LowerWithBorder", 8, true, CharsetLower, 0xF4},
};

INSTANTIATE_TEST_SUITE_P(ScalesAndCharsets, ExactImport, testing::ValuesIn(RoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// A rendering with a sprite over part of it, as a screenshot from an emulator is: the cells the sprite does
// not touch are exact; their neighbours under it are not. The sprite spans cells 12..15 × 6..9.
struct PartlyExact {
    const char* name;
    int32_t charset;
    uint8_t background;
    int32_t chosenBackground;  // -1: the measure chooses
};

void PrintTo(const PartlyExact& test, std::ostream* os) { *os << test.name; }

class PartlyExactImport : public testing::TestWithParam<PartlyExact> {};

TEST_P(PartlyExactImport, EveryExactCellIsReadExactlyUnderBothMeasures) {
    const PartlyExact& test = GetParam();
    const Picture picture = everyCodePicture(test.charset, test.background);
    ConvertOptions options;
    options.charset = test.charset;
    options.background = test.chosenBackground;
    RgbImage image;
    std::string error;
    ASSERT_TRUE(decodeImage(exportPng(picture, options), image, error)) << error;
    // Palette colours in stripes, and a colour outside the palette in the sprite's middle.
    for (int32_t y = 53; y < 53 + 21; ++y)
        for (int32_t x = 101; x < 101 + 24; ++x)
            image.pixels[size_t(y) * 320 + size_t(x)] =
                x > 110 && x < 115 ? 0x3377AAu : C64Palette[size_t((x / 3 + y) % 16)] & 0xFFFFFF;
    const Bytes file = encodePng(image);
    const Picture expected = normalised(picture);
    for (const int32_t metric : {MetricPerceptual, MetricRgb}) {
        SCOPED_TRACE(metric == MetricRgb ? "rgb" : "perceptual");
        options.metric = metric;
        const ImportedPicture imported = importImage(file, options);
        ASSERT_EQ(imported.error, "");
        ASSERT_EQ(int32_t(imported.picture.background), int32_t(expected.background));
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            const int32_t column = cell % GridColumns, row = cell / GridColumns;
            if (column >= 12 && column <= 15 && row >= 6 && row <= 9) continue;
            EXPECT_EQ(int32_t(imported.picture.codes[cell]), int32_t(expected.codes[cell])) << "cell " << cell;
            EXPECT_EQ(int32_t(imported.picture.colours[cell]), int32_t(expected.colours[cell])) << "cell " << cell;
        }
    }
}

const PartlyExact PartlyExactCases[] = {
    {"UpperBackgroundChosen", CharsetUpper, 6, -1},
    {"LowerBackgroundChosen", CharsetLower, 0, -1},
    {"UpperBackgroundGiven", CharsetUpper, 11, 11},
};

INSTANTIATE_TEST_SUITE_P(Screenshots, PartlyExactImport, testing::ValuesIn(PartlyExactCases),
                         [](const testing::TestParamInfo<PartlyExact>& info) { return std::string(info.param.name); });

TEST(ImageImportTies, CellsShowingOnlyTheBackgroundAreBlankAndEqualGlyphsTakeTheLowestCode) {
    Picture picture = everyCodePicture(CharsetUpper, 6);
    const int32_t cells[][4] = {
        // cell  code  colour  expected code, colour follows
        {10, 160, 6, 32},   // a full glyph in the background colour
        {11, 32, 3, 32},    // space in a colour
        {12, 96, 4, 32},    // the other empty glyph
        {13, 224, 5, 160},  // the other full glyph: the lower code
        {14, 65, 22, 65},   // a graphic in colour byte 22: colour 6, the background: blank below
    };
    for (const auto& cell : cells) {
        picture.codes[cell[0]] = uint8_t(cell[1]);
        picture.colours[cell[0]] = uint8_t(cell[2]);
    }
    const ImportedPicture imported = importImage(exportPng(picture, {}), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.picture.codes[10], 32);
    EXPECT_EQ(imported.picture.colours[10], 14);
    EXPECT_EQ(imported.picture.codes[11], 32);
    EXPECT_EQ(imported.picture.colours[11], 14);
    EXPECT_EQ(imported.picture.codes[12], 32);
    EXPECT_EQ(imported.picture.colours[12], 14);
    EXPECT_EQ(imported.picture.codes[13], 160);
    EXPECT_EQ(imported.picture.colours[13], 5);
    EXPECT_EQ(imported.picture.codes[14], 32);
    EXPECT_EQ(imported.picture.colours[14], 14);
}

RgbImage flatImage(int32_t width, int32_t height, uint32_t colour) {
    return RgbImage{width, height, std::vector<uint32_t>(size_t(width) * size_t(height), colour)};
}

Bytes png(const RgbImage& image) { return encodePng(image); }

// Grey 88 lies exactly between dark grey 11 (68) and grey 12 (108): a tie between colours and backgrounds.
constexpr uint32_t GreyBetween11And12 = 0x585858;

TEST(ImageImportTies, EqualColoursGoToTheLowerIndex) {
    ConvertOptions options;
    options.metric = MetricRgb;
    options.background = 0;
    const ImportedPicture fixed = importImage(png(flatImage(320, 200, GreyBetween11And12)), options);
    EXPECT_EQ(fixed.picture.background, 0);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(fixed.picture.codes[cell], 160) << cell;  // the lowest full glyph
        ASSERT_EQ(fixed.picture.colours[cell], 11) << cell;
    }
}

// Blank cells on background 11 cost as much as full glyphs in colour 11 on any lower background.
TEST(ImageImportTies, EqualBackgroundsGoToTheLowerIndex) {
    ConvertOptions options;
    options.metric = MetricRgb;
    const ImportedPicture free = importImage(png(flatImage(320, 200, GreyBetween11And12)), options);
    EXPECT_EQ(free.picture.background, 0);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(free.picture.codes[cell], 160) << cell;
        ASSERT_EQ(free.picture.colours[cell], 11) << cell;
    }
    options.background = 12;
    const ImportedPicture fixed = importImage(png(flatImage(320, 200, GreyBetween11And12)), options);
    EXPECT_EQ(fixed.picture.background, 12);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(fixed.picture.codes[cell], BlankCode) << cell;  // on 12 the background alone is as good as any
        ASSERT_EQ(fixed.picture.colours[cell], BlankColour) << cell;
    }
}

// Under the perceptual measure too: a full block blurs to itself, so it draws its colour exactly as a blank
// cell on that background does. Green (5) with one step more red is no exact rendering of a picture.
TEST(ImageImportTies, PerceptualFullBlocksAndBlanksTieToTheLowerBackground) {
    const uint32_t nearGreen = C64Palette[5] + 1;
    const ImportedPicture free = importImage(png(flatImage(320, 200, nearGreen)), {});
    EXPECT_EQ(free.picture.background, 0);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(free.picture.codes[cell], 160) << cell;  // not 224, the other full glyph
        ASSERT_EQ(free.picture.colours[cell], 5) << cell;
    }
    ConvertOptions options;
    options.background = 5;
    const ImportedPicture fixed = importImage(png(flatImage(320, 200, nearGreen)), options);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(fixed.picture.codes[cell], BlankCode) << cell;
        ASSERT_EQ(fixed.picture.colours[cell], BlankColour) << cell;
    }
}

// A rendering with noise: the fixed background is kept and the cells are the best for it, under both measures.
TEST(ImageImportBackground, FixedIsKeptWithTheBestCellsForIt) {
    Picture picture = everyCodePicture(CharsetUpper, 6);
    RgbImage image;
    std::string error;
    ASSERT_TRUE(decodeImage(exportPng(picture, {}), image, error)) << error;
    std::mt19937 random(2);
    for (uint32_t& pixel : image.pixels) pixel ^= random() & 0x070707;
    const Bytes file = png(image);

    uint8_t glyphs[2048];
    buildGlyphs(glyphs, CharsetUpper);
    const FittedImage fitted = fittedPixels(image, GridColumns, GridRows);
    for (const int32_t metric : {MetricPerceptual, MetricRgb}) {
        SCOPED_TRACE(metric == MetricRgb ? "rgb" : "perceptual");
        ConvertOptions options;
        options.metric = metric;
        options.background = 3;
        const ImportedPicture fixed = importImage(file, options);
        ASSERT_EQ(fixed.error, "");
        EXPECT_EQ(fixed.picture.background, 3);
        const CellMatch reference = metric == MetricRgb ? exhaustiveMatchCells(fitted, glyphs, C64Palette.data(), 3)
                                                        : exhaustivePerceptualMatchCells(fitted, glyphs, C64Palette.data(), 3);
        EXPECT_TRUE(std::equal(reference.codes.begin(), reference.codes.end(), fixed.picture.codes.begin()));
        EXPECT_TRUE(std::equal(reference.colours.begin(), reference.colours.end(), fixed.picture.colours.begin()));

        options.background = -1;
        const ImportedPicture free = importImage(file, options);
        EXPECT_EQ(free.picture.background, 6);  // the picture's own background, under light noise
    }
}

TEST(ImageImport, ACorruptFileIsRefusedWithTheLibrarysReason) {
    Bytes file = png(flatImage(320, 200, 0));
    file.resize(file.size() / 2);
    const ImportedPicture truncated = importImage(file, {});
    EXPECT_NE(truncated.error.find("not an image that can be read"), std::string::npos) << truncated.error;
    const ImportedPicture text = importImage(Bytes{'h', 'e', 'l', 'l', 'o'}, {});
    EXPECT_NE(text.error.find("not an image that can be read"), std::string::npos) << text.error;
}

// Two pixels, 8-bit red, green, blue and alpha: white fully transparent, (255, 200, 100) half covering.
const Bytes TransparentPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0xC3, 0xFF, 0x13, 0x29, 0x0D, 0x00, 0x1C, 0x90, 0x05,
    0xA9, 0xAC, 0x62, 0x2F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(ImageImport, TransparentPixelsShowOverBlack) {
    RgbImage image;
    std::string error;
    ASSERT_TRUE(decodeImage(TransparentPng, image, error)) << error;
    ASSERT_EQ(image.pixels.size(), 2u);
    EXPECT_EQ(image.pixels[0] & 0xFFFFFF, 0u);
    const uint32_t half = image.pixels[1];
    EXPECT_NEAR(int32_t(half & 0xFF), 128, 1);
    EXPECT_NEAR(int32_t((half >> 8) & 0xFF), 100, 1);
    EXPECT_NEAR(int32_t((half >> 16) & 0xFF), 50, 1);
}

// Fitting: white images of odd sizes, scaled to fit and centred on black.
struct FitCase {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t firstWhiteX, lastWhiteX;  // the scaled image's columns and rows inside 320 × 200
    int32_t firstWhiteY, lastWhiteY;
    const char* note;
};

class FittingOddSizes : public testing::TestWithParam<FitCase> {};

TEST_P(FittingOddSizes, ScaledToFitAndCentredOnBlack) {
    const FitCase& fit = GetParam();
    const Fitting fitting = fitImage(flatImage(fit.width, fit.height, 0xFFFFFF));
    EXPECT_EQ(fitting.notes, std::vector<std::string>{fit.note});
    EXPECT_EQ(fitting.image.weight, 1);
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            const bool inside = x >= fit.firstWhiteX && x <= fit.lastWhiteX && y >= fit.firstWhiteY && y <= fit.lastWhiteY;
            const PixelSums& pixel = fitting.image.pixels[size_t(y) * 320 + size_t(x)];
            ASSERT_EQ(pixel.red + pixel.green + pixel.blue, inside ? 3 * 255 : 0) << x << "," << y;
        }
}

const FitCase FitCases[] = {
    {"FourByThreeFillsTheHeight", 640, 480, 26, 292, 0, 199, "scaled from 640x480 to 267x200, centred on black"},
    {"WideFillsTheWidth", 1000, 100, 0, 319, 84, 115, "scaled from 1000x100 to 320x32, centred on black"},
    {"SmallSameShapeFillsAll", 32, 20, 0, 319, 0, 199, "scaled from 32x20 to 320x200"},
    {"NotQuiteAMultiple", 641, 400, 0, 319, 0, 199, "scaled from 641x400 to 320x200"},
    {"TallOnePixelWide", 1, 1000, 159, 159, 0, 199, "scaled from 1x1000 to 1x200, centred on black"},
};

INSTANTIATE_TEST_SUITE_P(Sizes, FittingOddSizes, testing::ValuesIn(FitCases),
                         [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(Fitting, ExactMultiplesAreSummedByBlocks) {
    RgbImage image = flatImage(960, 600, 0);
    image.pixels[0] = 0x030201;  // one source pixel of the first block of 3 × 3
    const Fitting fitting = fitImage(image);
    EXPECT_EQ(fitting.notes, std::vector<std::string>{});
    EXPECT_EQ(fitting.image.weight, 9);
    const PixelSums& first = fitting.image.pixels[0];
    EXPECT_EQ(first.red, 1);
    EXPECT_EQ(first.green, 2);
    EXPECT_EQ(first.blue, 3);
    EXPECT_EQ(first.squares, 14);
}

TEST(Fitting, ABorderOfMixedColoursIsCutAwayWithANote) {
    RgbImage image = flatImage(768, 544, 0x438D58);
    image.pixels[5] = 0;  // one border pixel differs
    const Fitting fitting = fitImage(image);
    EXPECT_EQ(fitting.border, -1);
    EXPECT_EQ(fitting.notes, std::vector<std::string>{"the border holds several colours; it is not reported"});
    EXPECT_EQ(fitting.image.weight, 4);
    EXPECT_EQ(fitting.image.pixels[0].green, 4 * 0x8D);
}

TEST(Fitting, ABorderOfAColourOutsideThePaletteIsNotReported) {
    const Fitting fitting = fitImage(flatImage(384, 272, 0x438D59));
    EXPECT_EQ(fitting.border, -1);
    EXPECT_EQ(fitting.notes, std::vector<std::string>{"the border is not one of the 16 colours; it is not reported"});
}

}  // namespace
