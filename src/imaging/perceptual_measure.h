// The perceptual measure of a conversion: the image and the picture compared as seen from a little distance
// (both blurred with a small Gaussian) in OKLab, in whole numbers so that equal costs are exactly equal.
//
// A cell drawn with glyph g, foreground F and background B shows, at each of its 64 pixels p,
// B + m_g(p)·(F − B), where m_g is the glyph's mask (1 where it shows F) blurred within the cell; it costs
// the sum over p of the squared OKLab distance to the blurred image there.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "imaging/image_fitting.h"

// OKLab coordinates are counted in steps of 1/LabSteps and blurred masks in steps of 1/MaskSteps, so a cell's
// cost is a whole number (in steps of 1/(LabSteps·MaskSteps)²) well inside the 53 bits a double holds exactly.
constexpr int32_t LabSteps = 1024;
constexpr int32_t MaskSteps = 1024;

// The blur: a Gaussian of σ = 1 pixel, 7 taps (radius 3), normalised; edge pixels repeat beyond the edge.
constexpr int32_t BlurRadius = 3;
extern const std::array<double, 2 * BlurRadius + 1> BlurTaps;

// A fitted image in OKLab, blurred as a whole: three planes of 8·columns × 8·rows pixels, row by row.
struct PerceptualImage {
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<int16_t> lightness, a, b;
};

PerceptualImage perceptualImage(const FittedImage& image);
// The 256 glyphs' masks blurred within their cells: 64 steps per glyph, row by row, 0 .. MaskSteps.
std::vector<int16_t> blurredGlyphMasks(const uint8_t* glyphs);
// The 16 colourValues in OKLab steps: lightness, a, b for each.
struct LabColour {
    int32_t lightness, a, b;
};
LabColour labColour(uint32_t colour);
