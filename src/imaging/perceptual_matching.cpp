#include "imaging/perceptual_matching.h"

#include <algorithm>
#include <limits>

#include "c64/glyphs.h"
#include "imaging/perceptual_measure.h"

// With the cell's blurred image s_p and glyph g's blurred mask M_p, both in steps, a drawing in foreground
// F on background B (D = F − B) costs
//   Σ_p |Q·(B − s_p) + M_p·D|² = base_B + ν·|D|² + 2Q·D·(μ·B − T),   Q = MaskSteps,
// with μ = Σ M_p and ν = Σ M_p² per glyph, T = Σ M_p·s_p per glyph and cell, base_B the cell all in B.
// Expanded, the gain over base_B is u(g, F) + c(g)·(F·B) + k(g, B) with
//   u = ν|F|² − 2Q·F·T,   c = 2Q·μ − 2ν,   k = (ν − 2Q·μ)|B|² + 2Q·B·T,
// so the 16 foregrounds of a glyph on a background cost one multiply-add each. Every term is a whole number
// below 2^51 held in a double, so each sum is exact whatever its order: equal costs are equal. The drawings
// that show only the background (colour B, or an empty glyph) gain exactly 0, no drawing gains more, and
// the ties fall as in matchCells.

namespace {

constexpr int32_t ColourCount = 16;
constexpr int32_t CellPixels = 64;
constexpr double Q = MaskSteps;

struct Tables {
    std::vector<int16_t> masks;  // 64 per glyph
    double mu[GlyphCount], nu[GlyphCount], slope[GlyphCount];
    bool usable[GlyphCount];
    bool inverses;  // glyphs 128..255 invert 0..127, and so do their masks: their T follow by difference
    LabColour colours[ColourCount];
    double squared[ColourCount];
    double dot[ColourCount][ColourCount];  // F·B
};

Tables makeTables(const uint8_t* glyphs, const uint32_t* palette, const CodeSet& codes) {
    Tables tables;
    tables.masks = blurredGlyphMasks(glyphs);
    tables.inverses = true;
    for (int32_t g = 0; g < GlyphCount; ++g) {
        double mu = 0, nu = 0;
        for (int32_t p = 0; p < CellPixels; ++p) {
            const double m = tables.masks[size_t(CellPixels * g + p)];
            mu += m;
            nu += m * m;
            if (g >= GlyphCount / 2)
                tables.inverses &= m == MaskSteps - tables.masks[size_t(CellPixels * (g - GlyphCount / 2) + p)];
        }
        tables.mu[g] = mu;
        tables.nu[g] = nu;
        tables.slope[g] = 2 * Q * mu - 2 * nu;
        tables.usable[g] = codes[size_t(g)];
    }
    for (int32_t k = 0; k < ColourCount; ++k) tables.colours[k] = labColour(palette[k]);
    for (int32_t f = 0; f < ColourCount; ++f) {
        const LabColour& F = tables.colours[f];
        for (int32_t b = 0; b < ColourCount; ++b) {
            const LabColour& B = tables.colours[b];
            tables.dot[f][b] = double(F.lightness) * B.lightness + double(F.a) * B.a + double(F.b) * B.b;
        }
        tables.squared[f] = tables.dot[f][f];
    }
    return tables;
}

struct CellBest {
    int64_t cost[ColourCount];  // base_B plus the least gain, less the part every drawing shares
    uint8_t code[ColourCount];
    uint8_t colour[ColourCount];
    bool blank[ColourCount];
};

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Wider vectors where the processor has them; the sums are exact either way.
#define TEGREL_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define TEGREL_WIDE_VECTORS
#endif

TEGREL_WIDE_VECTORS
void matchCell(const PerceptualImage& image, int32_t column, int32_t row, const Tables& tables,
               int32_t firstBackground, int32_t lastBackground, CellBest& best) {
    const int32_t width = 8 * image.columns;
    alignas(32) int16_t s[3][CellPixels];
    int32_t sums[3] = {0, 0, 0};
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const size_t at = size_t(8 * row + y) * size_t(width) + size_t(8 * column + x);
            s[0][8 * y + x] = image.lightness[at];
            s[1][8 * y + x] = image.a[at];
            s[2][8 * y + x] = image.b[at];
            sums[0] += image.lightness[at];
            sums[1] += image.a[at];
            sums[2] += image.b[at];
        }

    // T per channel and glyph: 16-bit products summed in 32 bits (|T| < 64 · 2^10 · 2^10).
    alignas(32) double t[3][GlyphCount];
    const int32_t summed = tables.inverses ? GlyphCount / 2 : GlyphCount;
    for (int32_t g = 0; g < summed; ++g) {
        const int16_t* mask = tables.masks.data() + size_t(CellPixels * g);
        for (int32_t channel = 0; channel < 3; ++channel) {
            int32_t sum = 0;
            for (int32_t p = 0; p < CellPixels; ++p) sum += int32_t(mask[p]) * int32_t(s[channel][p]);
            t[channel][g] = sum;
        }
    }
    for (int32_t g = summed; g < GlyphCount; ++g)
        for (int32_t channel = 0; channel < 3; ++channel)
            t[channel][g] = Q * sums[channel] - t[channel][g - summed];

    alignas(32) double u[ColourCount][GlyphCount];
    constexpr double Unusable = std::numeric_limits<double>::infinity();
    for (int32_t f = 0; f < ColourCount; ++f) {
        const LabColour& F = tables.colours[f];
        for (int32_t g = 0; g < GlyphCount; ++g)
            u[f][g] = tables.usable[g] ? tables.nu[g] * tables.squared[f] -
                                             2 * Q * (F.lightness * t[0][g] + F.a * t[1][g] + F.b * t[2][g])
                                       : Unusable;
    }

    alignas(32) double least[GlyphCount], gain[GlyphCount];
    for (int32_t b = firstBackground; b <= lastBackground; ++b) {
        const double* dot = tables.dot[b];
        for (int32_t g = 0; g < GlyphCount; ++g) least[g] = u[0][g] + tables.slope[g] * dot[0];
        for (int32_t f = 1; f < ColourCount; ++f) {
            const double fb = dot[f];
            for (int32_t g = 0; g < GlyphCount; ++g) least[g] = std::min(least[g], u[f][g] + tables.slope[g] * fb);
        }
        const LabColour& B = tables.colours[b];
        const double squared = tables.squared[b];
        double lowest = 0;
        for (int32_t g = 0; g < GlyphCount; ++g) {
            gain[g] = least[g] + (tables.nu[g] - 2 * Q * tables.mu[g]) * squared +
                      2 * Q * (B.lightness * t[0][g] + B.a * t[1][g] + B.b * t[2][g]);
            lowest = std::min(lowest, gain[g]);
        }
        best.cost[b] = int64_t(Q * Q) * (int64_t(CellPixels) * int64_t(squared) -
                                          2 * (int64_t(B.lightness) * sums[0] + int64_t(B.a) * sums[1] +
                                               int64_t(B.b) * sums[2])) +
                       int64_t(lowest);
        best.blank[b] = lowest == 0;
        best.code[b] = best.colour[b] = 0;
        if (lowest == 0) continue;
        int32_t g = 0;
        while (gain[g] != lowest) ++g;
        const double k = gain[g] - least[g];
        int32_t f = 0;
        while (u[f][g] + tables.slope[g] * dot[f] + k != lowest) ++f;
        best.code[b] = uint8_t(g);
        best.colour[b] = uint8_t(f);
    }
}

}  // namespace

CellMatch matchCellsPerceptual(const FittedImage& fitted, const uint8_t* glyphs, const uint32_t* palette,
                               int32_t background, const CodeSet& codes) {
    const int32_t firstBackground = background >= 0 ? background : 0;
    const int32_t lastBackground = background >= 0 ? background : ColourCount - 1;
    const Tables tables = makeTables(glyphs, palette, codes);
    const PerceptualImage image = perceptualImage(fitted);
    std::vector<CellBest> cells(size_t(image.columns) * size_t(image.rows));
    for (int32_t row = 0; row < image.rows; ++row)
        for (int32_t column = 0; column < image.columns; ++column)
            matchCell(image, column, row, tables, firstBackground, lastBackground,
                      cells[size_t(row) * size_t(image.columns) + size_t(column)]);
    return cheapestBackgroundMatch(cells, firstBackground, lastBackground, codes, glyphs,
                                   [](const CellBest& cell, int32_t b) { return cell.cost[b]; });
}
