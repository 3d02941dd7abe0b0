// The fast conversions against the exhaustive searches: the same codes, colours and background for any
// image, under both measures and with the codes restricted.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "imaging/cell_matching.h"
#include "imaging/image_fitting.h"
#include "imaging/image_metric.h"
#include "imaging/perceptual_matching.h"
#include "c64/char_rom.h"
#include "c64/glyphs.h"
#include "c64/palette.h"
#include "c64/picture_drawing.h"
#include "support/exhaustive_matching.h"

namespace {

// Packs red into the low byte, green into the next and blue into bits 16 to 23, clamping each
// channel to 0..255 first so noisy or summed values stay in range: rgb(300, -5, 10) gives 0xFF | 0
// << 8 | 10 << 16 = 0x0A00FF.
uint32_t rgb(int32_t red, int32_t green, int32_t blue) {
    auto clamped = [](int32_t value) { return uint32_t(std::clamp(value, 0, 255)); };
    return clamped(red) | clamped(green) << 8 | clamped(blue) << 16;
}

// Each cell is 8 × 8 pixels and every pixel starts black, so 5 × 4 cells give a 40 × 32 image of
// 1280 pixels.
RgbImage blankImage(int32_t columns, int32_t rows) {
    return RgbImage{8 * columns, 8 * rows, std::vector<uint32_t>(size_t(64) * columns * rows, 0)};
}

// A fixed seed makes the image the same on every run, so a failing case can be repeated; only the
// low 24 bits are kept, one byte per channel.
RgbImage randomImage(int32_t columns, int32_t rows, uint32_t seed) {
    RgbImage image = blankImage(columns, rows);
    std::mt19937 random(seed);
    for (uint32_t& pixel : image.pixels) pixel = random() & 0xFFFFFF;
    return image;
}

// Red rises left to right, green top to bottom and blue falls along the diagonal; the integer
// division keeps each channel below 255 at the far edge, e.g. x = 47 of 48 gives 255 · 47 / 48 =
// 249.
RgbImage gradientImage(int32_t columns, int32_t rows) {
    RgbImage image = blankImage(columns, rows);
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            image.pixels[size_t(y) * image.width + x] =
                rgb(255 * x / image.width, 255 * y / image.height, 255 - 255 * (x + y) / (image.width + image.height));
    return image;
}

// A random picture drawn in the palette, then every channel moved by up to ±noise.
RgbImage noisyRendering(uint32_t seed, int32_t noise) {
    // One generator, seeded once, gives the codes, the colours, the background and then the noise,
    // so each seed fixes the whole picture.
    std::mt19937 random(seed);
    uint8_t codes[CellCount], colours[CellCount];
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        codes[cell] = uint8_t(random());
        colours[cell] = uint8_t(random());
    }
    uint8_t glyphs[2048];
    buildGlyphs(glyphs, CharsetUpper);
    RgbImage image = blankImage(GridColumns, GridRows);
    drawPictureCells(CanvasDrawing{image.pixels.data(), image.width, image.height, image.width, false}, glyphs,
                     C64Palette.data(), codes, colours, uint8_t(random() % 16), 1);
    // With noise 0 the shift is always 0 and the image is the exact rendering in the palette,
    // which the ExactRendering cases use.
    std::uniform_int_distribution<int32_t> shift(-noise, noise);
    for (uint32_t& pixel : image.pixels)
        pixel = rgb(int32_t(pixel & 0xFF) + shift(random), int32_t((pixel >> 8) & 0xFF) + shift(random),
                    int32_t((pixel >> 16) & 0xFF) + shift(random));
    return image;
}

// A random image of block × block times the cells' size, summed by blocks as fitting an enlarged image does.
FittedImage blockReduced(int32_t columns, int32_t rows, int32_t block, uint32_t seed) {
    // Each picture pixel stands for block × block source pixels, so the source is block times as
    // wide and tall as the cells need.
    const RgbImage source = randomImage(block * columns, block * rows, seed);
    // The third field is the number of source pixels behind each sum, block², e.g. 4 for blocks of
    // two and 64 for blocks of eight.
    FittedImage fitted{columns, rows, int64_t(block) * block,
                       std::vector<PixelSums>(size_t(64) * columns * rows, PixelSums{0, 0, 0, 0})};
    for (int32_t y = 0; y < source.height; ++y)
        for (int32_t x = 0; x < source.width; ++x) {
            const uint32_t pixel = source.pixels[size_t(y) * source.width + x];
            const int64_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
            // Source pixel (x, y) is added to picture pixel (x / block, y / block) in a row of 8 ·
            // columns pixels: with block 2, source (5, 3) lands in picture pixel (2, 1).
            PixelSums& sums = fitted.pixels[size_t(y / block) * 8 * columns + size_t(x / block)];
            // The squares are summed over all three channels together, r² + g² + b², beside the
            // separate channel sums.
            sums = PixelSums{sums.red + r, sums.green + g, sums.blue + b, sums.squares + r * r + g * g + b * b};
        }
    return fitted;
}

// The top-left columns × rows cells of a full image.
FittedImage topLeftCells(const RgbImage& image, int32_t columns, int32_t rows) {
    // Copies the first part.width pixels of each of the first part.height rows, so the full image
    // must be at least that wide and tall.
    RgbImage part = blankImage(columns, rows);
    for (int32_t y = 0; y < part.height; ++y)
        std::copy_n(image.pixels.data() + size_t(y) * image.width, part.width, part.pixels.data() + size_t(y) * part.width);
    return fittedPixels(part, columns, rows);
}

constexpr int32_t RandomGlyphs = -1;  // a made-up glyph set whose upper half does not invert the lower

// No letters or digits in the upper-case set: --codes 32,160,64-127,192-255.
CodeSet graphicsCodes() {
    // Two codes plus 64 pairs of code and code + 128: 130 codes in all.
    CodeSet codes;
    codes[32] = codes[160] = true;
    for (int32_t code = 64; code < 128; ++code) codes[size_t(code)] = codes[size_t(code + 128)] = true;
    return codes;
}

// Full blocks and a few shapes, but no empty glyph and no space: blank cells take the lowest code in the
// background colour.
CodeSet blocksOnly() {
    // Five codes, none of them 32, so a cell the image leaves empty must still be drawn with one
    // of these.
    CodeSet codes;
    for (int32_t code : {97, 98, 160, 225, 226}) codes[size_t(code)] = true;
    return codes;
}

// The image and code set are given as functions, so each case builds its picture only when its
// test runs.
struct MatchCase {
    const char* name;
    FittedImage (*image)();
    int32_t charset;
    int32_t background;  // -1: chosen
    // Cases that give no set allow every code.
    CodeSet (*codes)() = everyCode;
};

// Runs the fast search and the exhaustive one under the same metric, glyphs, background and codes,
// then requires the same background and, cell by cell, the same code and colour, each code within
// the allowed set.
void expectSameMatch(const FittedImage& image, int32_t charset, int32_t background, const CodeSet& codes,
                     int32_t metric) {
    uint8_t glyphs[2048];
    if (charset == RandomGlyphs) {
        // A fixed seed, so the made-up glyph set is the same for the fast and the exhaustive
        // search and on every run.
        std::mt19937 random(9);
        for (uint8_t& bits : glyphs) bits = uint8_t(random());
    } else {
        buildGlyphs(glyphs, charset);
    }
    const CellMatch fast = metric == MetricRgb ? matchCells(image, glyphs, C64Palette.data(), background, codes)
                                               : matchCellsPerceptual(image, glyphs, C64Palette.data(), background, codes);
    const CellMatch reference = metric == MetricRgb
                                    ? exhaustiveMatchCells(image, glyphs, C64Palette.data(), background, codes)
                                    : exhaustivePerceptualMatchCells(image, glyphs, C64Palette.data(), background, codes);
    EXPECT_EQ(fast.background, reference.background);
    // Stops here if the sizes differ, before the loop indexes reference.codes past its end.
    ASSERT_EQ(fast.codes.size(), reference.codes.size());
    for (size_t cell = 0; cell < fast.codes.size(); ++cell) {
        EXPECT_EQ(fast.codes[cell], reference.codes[cell]) << "cell " << cell;
        EXPECT_EQ(fast.colours[cell], reference.colours[cell]) << "cell " << cell;
        // The fast code is a byte, so it always indexes within the set; this catches a fast search
        // that picks a code the set excludes.
        EXPECT_TRUE(codes[fast.codes[cell]]) << "cell " << cell;
    }
}

class FastMatchEqualsExhaustive : public testing::TestWithParam<MatchCase> {};
class PerceptualMatchEqualsExhaustive : public testing::TestWithParam<MatchCase> {};

TEST_P(FastMatchEqualsExhaustive, SameCodesColoursAndBackground) {
    // Each parameter member is called afresh, so the image and the code set are built for this
    // test alone.
    expectSameMatch(GetParam().image(), GetParam().charset, GetParam().background, GetParam().codes(), MetricRgb);
}

TEST_P(PerceptualMatchEqualsExhaustive, SameCodesColoursAndBackground) {
    expectSameMatch(GetParam().image(), GetParam().charset, GetParam().background, GetParam().codes(),
                    MetricPerceptual);
}

// Small images search every background; the full ones fix it (a full free search takes seconds), apart
// from one, so the choice of background is checked on a whole picture as well.
const MatchCase MatchCases[] = {
    {"RandomSmall", [] { return fittedPixels(randomImage(5, 4, 1), 5, 4); }, CharsetUpper, -1},
    {"RandomSmallLower", [] { return fittedPixels(randomImage(4, 3, 2), 4, 3); }, CharsetLower, -1},
    {"RandomSmallMadeUpGlyphs", [] { return fittedPixels(randomImage(4, 3, 6), 4, 3); }, RandomGlyphs, -1},
    {"ExactRenderingSmall", [] { return topLeftCells(noisyRendering(8, 0), 6, 4); }, CharsetUpper, -1},
    {"GradientSmall", [] { return fittedPixels(gradientImage(6, 3), 6, 3); }, CharsetUpper, -1},
    {"GradientSmallBackgroundFixed", [] { return fittedPixels(gradientImage(6, 3), 6, 3); }, CharsetLower, 9},
    {"FlatColourSmall",
     [] {
         // One colour over all 24 × 16 pixels, so the cells differ only in where they lie, not in
         // what they show.
         RgbImage image = blankImage(3, 2);
         std::fill(image.pixels.begin(), image.pixels.end(), rgb(111, 79, 37));
         return fittedPixels(image, 3, 2);
     },
     CharsetUpper, -1},
    // Enlarged random images reduced by blocks: every source pixel counts, in 32-bit and 64-bit sums.
    {"BlocksOfTwoSmall", [] { return blockReduced(4, 3, 2, 3); }, CharsetUpper, -1},
    {"BlocksOfEightSmall", [] { return blockReduced(3, 2, 8, 4); }, CharsetLower, -1},
    {"NoisyRenderingFull", [] { return fittedPixels(noisyRendering(5, 40), GridColumns, GridRows); }, CharsetUpper, -1},
    {"RandomFullBackgroundFixed", [] { return fittedPixels(randomImage(40, 25, 4), 40, 25); }, CharsetUpper, 0},
    {"GradientFullBackgroundFixed", [] { return fittedPixels(gradientImage(40, 25), 40, 25); }, CharsetLower, 12},
    {"RandomSmallGraphicsCodes", [] { return fittedPixels(randomImage(5, 4, 11), 5, 4); }, CharsetUpper, -1, graphicsCodes},
    {"GradientSmallBlocksOnly", [] { return fittedPixels(gradientImage(6, 3), 6, 3); }, CharsetUpper, -1, blocksOnly},
};

// The perceptual search prices three channels of blurred pixels: its full images fix the background.
const MatchCase PerceptualCases[] = {
    {"RandomSmall", [] { return fittedPixels(randomImage(5, 4, 1), 5, 4); }, CharsetUpper, -1},
    {"RandomSmallLower", [] { return fittedPixels(randomImage(4, 3, 2), 4, 3); }, CharsetLower, -1},
    {"RandomSmallMadeUpGlyphs", [] { return fittedPixels(randomImage(4, 3, 6), 4, 3); }, RandomGlyphs, -1},
    {"ExactRenderingSmall", [] { return topLeftCells(noisyRendering(8, 0), 6, 4); }, CharsetUpper, -1},
    {"NoisyRenderingSmall", [] { return topLeftCells(noisyRendering(3, 30), 6, 4); }, CharsetLower, -1},
    {"GradientSmall", [] { return fittedPixels(gradientImage(6, 3), 6, 3); }, CharsetUpper, -1},
    {"GradientSmallBackgroundFixed", [] { return fittedPixels(gradientImage(6, 3), 6, 3); }, CharsetLower, 9},
    {"FlatColourSmall",
     [] {
         // The same single-colour 24 × 16 image as in the RGB cases.
         RgbImage image = blankImage(3, 2);
         std::fill(image.pixels.begin(), image.pixels.end(), rgb(111, 79, 37));
         return fittedPixels(image, 3, 2);
     },
     CharsetUpper, -1},
    {"BlocksOfThreeSmall", [] { return blockReduced(4, 3, 3, 3); }, CharsetUpper, -1},
    {"RandomSmallGraphicsCodes", [] { return fittedPixels(randomImage(5, 4, 11), 5, 4); }, CharsetUpper, -1, graphicsCodes},
    {"GradientSmallBlocksOnly", [] { return fittedPixels(gradientImage(6, 3), 6, 3); }, CharsetUpper, -1, blocksOnly},
    {"NoisyRenderingFullBackgroundFixed", [] { return fittedPixels(noisyRendering(5, 40), GridColumns, GridRows); },
     CharsetUpper, 6},
    {"GradientFullBackgroundFixed", [] { return fittedPixels(gradientImage(40, 25), 40, 25); }, CharsetLower, 0},
};

// Gives each instance its case name, so names must be unique within each array and hold only
// letters, digits and underscores as gtest requires.
std::string caseName(const testing::TestParamInfo<MatchCase>& info) { return info.param.name; }

// Each case becomes its own test, named after it under Images/FastMatchEqualsExhaustive.
INSTANTIATE_TEST_SUITE_P(Images, FastMatchEqualsExhaustive, testing::ValuesIn(MatchCases), caseName);
// The perceptual cases are a separate list, so a case can be in one list and not the other.
INSTANTIATE_TEST_SUITE_P(Images, PerceptualMatchEqualsExhaustive, testing::ValuesIn(PerceptualCases), caseName);

}  // namespace
