/*
 * Turns a fitted image and a glyph set into the whole-number OKLab planes and blurred masks that
 * perceptual matching compares. Pixels are averaged from their sums, converted to OKLab, blurred
 * plane by plane with BlurTaps and rounded to steps. Glyph masks are unpacked bit by bit, blurred
 * within their own cell and rounded the same way.
 */
#include "imaging/perceptual_measure.h"

#include <cmath>

#include "imaging/oklab.h"

namespace {

std::array<double, 2 * BlurRadius + 1> gaussianTaps() {
    std::array<double, 2 * BlurRadius + 1> taps{};
    double sum = 0;
    // The raw weights are exp(−k²/2) for k = −3..3; dividing by their sum makes the taps add to 1,
    // so a flat plane stays flat.
    for (int32_t k = -BlurRadius; k <= BlurRadius; ++k) sum += taps[size_t(k + BlurRadius)] = std::exp(-0.5 * k * k);
    for (double& tap : taps) tap /= sum;
    return taps;
}

// One plane of width × height blurred along rows, then along columns, edges repeated.
std::vector<double> blurred(const std::vector<double>& plane, int32_t width, int32_t height) {
    // A read beyond an edge takes the edge pixel: with width 8, x + k = −2 reads column 0 and x +
    // k = 9 reads column 7.
    auto clamp = [](int32_t value, int32_t size) { return value < 0 ? 0 : value >= size ? size - 1 : value; };
    std::vector<double> across(plane.size()), result(plane.size());
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double sum = 0;
            for (int32_t k = -BlurRadius; k <= BlurRadius; ++k)
                sum += BlurTaps[size_t(k + BlurRadius)] * plane[size_t(y) * width + size_t(clamp(x + k, width))];
            across[size_t(y) * width + size_t(x)] = sum;
        }
    // The second pass reads the row-blurred plane, which together make a separable 7 × 7 blur.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double sum = 0;
            for (int32_t k = -BlurRadius; k <= BlurRadius; ++k)
                sum += BlurTaps[size_t(k + BlurRadius)] * across[size_t(clamp(y + k, height)) * width + size_t(x)];
            result[size_t(y) * width + size_t(x)] = sum;
        }
    return result;
}

// Rounds to the nearest whole step: with perUnit 1024, 0.5 gives 512.
int16_t steps(double value, int32_t perUnit) { return int16_t(std::lround(value * perUnit)); }

// An sRGB channel sum over `weight` source pixels as linear light: whole averages from the table.
double linearOfSum(int64_t sum, int64_t weight) {
    // An exact average such as 510 over weight 2 reads the table at 255; 511 over 2 goes through
    // the curve at 255.5.
    return sum % weight == 0 ? linearOfSrgbByte(uint8_t(sum / weight)) : linearOfSrgb(double(sum) / double(weight));
}

}  // namespace

const std::array<double, 2 * BlurRadius + 1> BlurTaps = gaussianTaps();

PerceptualImage perceptualImage(const FittedImage& image) {
    const int32_t width = 8 * image.columns, height = 8 * image.rows;
    std::vector<double> lightness(image.pixels.size()), a(image.pixels.size()), b(image.pixels.size());
    for (size_t index = 0; index < image.pixels.size(); ++index) {
        const PixelSums& pixel = image.pixels[index];
        // Channels are averaged in sRGB before linearising, so a block's colour is the mean of its
        // sRGB values.
        const Oklab lab = oklabOfLinear(linearOfSum(pixel.red, image.weight), linearOfSum(pixel.green, image.weight),
                                        linearOfSum(pixel.blue, image.weight));
        lightness[index] = lab.lightness;
        a[index] = lab.a;
        b[index] = lab.b;
    }
    PerceptualImage result{image.columns, image.rows, {}, {}, {}};
    for (auto [plane, target] : {std::pair{&lightness, &result.lightness}, {&a, &result.a}, {&b, &result.b}}) {
        const std::vector<double> soft = blurred(*plane, width, height);
        target->resize(soft.size());
        for (size_t index = 0; index < soft.size(); ++index) (*target)[index] = steps(soft[index], LabSteps);
    }
    return result;
}

std::vector<int16_t> blurredGlyphMasks(const uint8_t* glyphs) {
    std::vector<int16_t> masks(size_t(256) * 64);
    std::vector<double> mask(64);
    for (int32_t g = 0; g < 256; ++g) {
        // Bit 7 of a row byte is the leftmost pixel; p / 8 picks the row and p % 8 the column.
        for (int32_t p = 0; p < 64; ++p) mask[size_t(p)] = (glyphs[8 * g + p / 8] >> (7 - p % 8)) & 1;
        // Each glyph is blurred alone as an 8 × 8 plane, so its mask never spreads into
        // neighbouring cells.
        const std::vector<double> soft = blurred(mask, 8, 8);
        for (int32_t p = 0; p < 64; ++p) masks[size_t(64 * g + p)] = steps(soft[size_t(p)], MaskSteps);
    }
    return masks;
}

LabColour labColour(uint32_t colour) {
    const Oklab lab = oklabOfColour(colour);
    return LabColour{steps(lab.lightness, LabSteps), steps(lab.a, LabSteps), steps(lab.b, LabSteps)};
}
