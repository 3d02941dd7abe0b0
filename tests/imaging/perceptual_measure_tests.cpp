// The perceptual measure against values worked out by hand: OKLab, the blur and the cost of a tiny picture.
#include <gtest/gtest.h>

#include <vector>

#include "imaging/image_fitting.h"
#include "imaging/oklab.h"
#include "imaging/perceptual_measure.h"
#include "support/exhaustive_matching.h"

namespace {

struct LabCase {
    const char* name;
    uint32_t colour;
    double lightness, a, b;
};

// sRGB primaries and white, as published with OKLab.
const LabCase LabCases[] = {
    {"White", 0xFFFFFF, 1.0, 0.0, 0.0},
    {"Black", 0x000000, 0.0, 0.0, 0.0},
    {"Red", 0x0000FF, 0.627955, 0.224863, 0.125846},
    {"Green", 0x00FF00, 0.866440, -0.233888, 0.179498},
    {"Blue", 0xFF0000, 0.452014, -0.032457, -0.311528},
};

class OklabValues : public testing::TestWithParam<LabCase> {};

TEST_P(OklabValues, MatchThePublishedOnes) {
    const Oklab lab = oklabOfColour(GetParam().colour);
    EXPECT_NEAR(lab.lightness, GetParam().lightness, 1e-5);
    EXPECT_NEAR(lab.a, GetParam().a, 1e-5);
    EXPECT_NEAR(lab.b, GetParam().b, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Colours, OklabValues, testing::ValuesIn(LabCases),
                         [](const testing::TestParamInfo<LabCase>& info) { return std::string(info.param.name); });

TEST(PerceptualBlur, IsTheNormalisedSevenTapGaussianOfSigmaOne) {
    // e^(-k²/2) for k = 0, 1, 2, 3 over their sum 2.505950.
    const double taps[] = {0.004433, 0.054006, 0.242036, 0.399050, 0.242036, 0.054006, 0.004433};
    for (size_t k = 0; k < 7; ++k) EXPECT_NEAR(BlurTaps[k], taps[k], 1e-6) << k;
}

// Two cells, 16 × 8 pixels: columns 0..5 white, the rest black. Blurred across the picture, column x is
// white by the taps that reach columns 0..5, edges repeated: 1, 1, 1, 0.995567, 0.941561, 0.699525,
// 0.300475, 0.058439, 0.004433, then 0.
FittedImage whiteThenBlack() {
    const RgbImage image{16, 8, [] {
        std::vector<uint32_t> pixels(128, 0);
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 6; ++x) pixels[size_t(16 * y + x)] = 0xFFFFFF;
        return pixels;
    }()};
    return fittedPixels(image, 2, 1);
}

// A made-up glyph set: 0 empty, 1 the six left columns, 2 full.
std::vector<int16_t> tinyMasks() {
    uint8_t glyphs[2048] = {};
    for (int32_t y = 0; y < 8; ++y) {
        glyphs[8 + y] = 0xFC;
        glyphs[16 + y] = 0xFF;
    }
    return blurredGlyphMasks(glyphs);
}

double realCost(int64_t steps) { return double(steps) / (double(MaskSteps) * LabSteps * MaskSteps * LabSteps); }

TEST(PerceptualMeasure, CostsOfATinyPictureAsWorkedOutByHand) {
    const PerceptualImage image = perceptualImage(whiteThenBlack());
    const std::vector<int16_t> masks = tinyMasks();
    const LabColour white = labColour(0xFFFFFF), black = labColour(0);
    EXPECT_EQ(image.lightness[5], 716);  // 0.699525 · 1024
    EXPECT_EQ(image.lightness[8], 5);    // 0.004433 · 1024, in the second cell
    EXPECT_EQ(image.a[5], 0);

    // The full block in white: 8 rows of (1 − w)² over columns 3..7: 8 · 1.469593.
    EXPECT_NEAR(realCost(perceptualCellCost(image, 0, 0, masks.data() + 128, white, black)), 11.75674, 0.01);
    // The second cell all black: only column 8's 0.004433 remains: 8 · 0.004433².
    EXPECT_NEAR(realCost(perceptualCellCost(image, 1, 0, masks.data(), white, black)), 0.000157, 0.0001);
    // Six left columns, blurred within the cell with its edge repeated, look as the image does.
    EXPECT_NEAR(realCost(perceptualCellCost(image, 0, 0, masks.data() + 64, white, black)), 0.0, 0.0005);
    // The same drawing with colours swapped: each pixel is off by |2w − 1| in lightness (to within the
    // steps of 1/1024 that w and the mask are counted in).
    double swapped = 0;
    const double w[] = {1, 1, 1, 0.995567, 0.941561, 0.699525, 0.300475, 0.058439};
    for (double white : w) swapped += 8 * (1 - 2 * white) * (1 - 2 * white);
    EXPECT_NEAR(realCost(perceptualCellCost(image, 0, 0, masks.data() + 64, black, white)), swapped, 0.002 * swapped);
}

TEST(PerceptualMeasure, GlyphMasksBlurWithinTheirCell) {
    const std::vector<int16_t> masks = tinyMasks();
    const int16_t sixColumns[8] = {1024, 1024, 1024, 1019, 964, 716, 308, 60};
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(masks[size_t(64 + 8 * y + x)], sixColumns[x]) << x << "," << y;
            EXPECT_EQ(masks[size_t(8 * y + x)], 0);
            EXPECT_EQ(masks[size_t(128 + 8 * y + x)], MaskSteps);
        }
}

}  // namespace
