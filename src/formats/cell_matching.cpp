#include "formats/cell_matching.h"

#include <limits>

#include "model/screen_buffer.h"

// With S a glyph's set pixels, p_i a pixel's colour sum over its w source pixels and the squares left
// aside (the same for every drawing), a cell drawn with glyph g in colour c on background B costs
//   base_B + A_c(S) - A_B(S),   A_k(S) = w·|S|·|k|² - 2·k·P_S,   P_S = sum of p_i over S,
// where base_B = A_B(all 64 pixels) is the cost of the cell all in the background. So the best colour of a
// glyph, min_c A_c(S), does not depend on the background, and every background is then a single pass over
// the 256 glyphs. All of it is whole-number arithmetic, so equal costs are equal and the ties exact.
//
// Ties: a drawing that shows only the background (colour B, or an empty glyph) costs exactly base_B, and
// no drawing costs more than that one (A_B(S) - A_B(S) = 0 is among the colours tried). So a cell is blank
// exactly when no drawing beats base_B, blank winning every tie with the background-only drawings; any
// remaining tie is among drawings that show a foreground pixel and goes to the lowest code, then colour.

namespace {

constexpr int32_t GlyphCount = 256;
constexpr int32_t ColourCount = 16;

struct Sums {
    int64_t red, green, blue, count;
};

struct Colour {
    int64_t red, green, blue, squared;
};

// Per background: the cell's least cost over all drawings, less base_B, and the drawing that gives it.
struct CellBest {
    int64_t gain[ColourCount];
    uint8_t code[ColourCount];
    uint8_t colour[ColourCount];
    int64_t base[ColourCount];
};

void matchCell(const FittedImage& image, int32_t column, int32_t row, const uint8_t* glyphs,
               const Colour* colours, int32_t firstBackground, int32_t lastBackground, CellBest& best) {
    const int32_t width = 8 * image.columns;
    // Row sums of every subset of a row's 8 pixels, bit 7 the leftmost, each subset from a smaller one.
    Sums rowSubsets[8][256];
    Sums all{0, 0, 0, 0};
    for (int32_t y = 0; y < 8; ++y) {
        const PixelSums* pixels = image.pixels.data() + size_t(8 * row + y) * width + size_t(8 * column);
        Sums* subsets = rowSubsets[y];
        subsets[0] = Sums{0, 0, 0, 0};
        for (int32_t bits = 1; bits < 256; ++bits) {
            const int32_t lowest = __builtin_ctz(unsigned(bits));
            const PixelSums& pixel = pixels[7 - lowest];
            const Sums& rest = subsets[bits & (bits - 1)];
            subsets[bits] = Sums{rest.red + pixel.red, rest.green + pixel.green, rest.blue + pixel.blue, rest.count + 1};
        }
        const Sums& full = subsets[255];
        all = Sums{all.red + full.red, all.green + full.green, all.blue + full.blue, all.count + full.count};
    }

    // A[g][k] for every glyph and colour; the best colour of each glyph, lowest index on a tie.
    int64_t cost[GlyphCount][ColourCount];
    int64_t glyphBest[GlyphCount];
    uint8_t glyphColour[GlyphCount];
    for (int32_t g = 0; g < GlyphCount; ++g) {
        Sums set{0, 0, 0, 0};
        for (int32_t y = 0; y < 8; ++y) {
            const Sums& part = rowSubsets[y][glyphs[8 * g + y]];
            set = Sums{set.red + part.red, set.green + part.green, set.blue + part.blue, set.count + part.count};
        }
        const int64_t weighted = image.weight * set.count;
        int64_t least = std::numeric_limits<int64_t>::max();
        uint8_t leastColour = 0;
        for (int32_t k = 0; k < ColourCount; ++k) {
            const Colour& c = colours[k];
            const int64_t a = weighted * c.squared - 2 * (c.red * set.red + c.green * set.green + c.blue * set.blue);
            cost[g][k] = a;
            if (a < least) {
                least = a;
                leastColour = uint8_t(k);
            }
        }
        glyphBest[g] = least;
        glyphColour[g] = leastColour;
    }

    for (int32_t b = firstBackground; b <= lastBackground; ++b) {
        const Colour& c = colours[b];
        best.base[b] = image.weight * all.count * c.squared - 2 * (c.red * all.red + c.green * all.green + c.blue * all.blue);
        int64_t gain = 0;
        int32_t code = -1;
        for (int32_t g = 0; g < GlyphCount; ++g) {
            const int64_t delta = glyphBest[g] - cost[g][b];
            if (delta < gain) {
                gain = delta;
                code = g;
            }
        }
        best.gain[b] = gain;
        best.code[b] = code < 0 ? BlankCode : uint8_t(code);
        best.colour[b] = code < 0 ? BlankColour : glyphColour[code];
    }
}

}  // namespace

CellMatch matchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette, int32_t background) {
    Colour colours[ColourCount];
    for (int32_t k = 0; k < ColourCount; ++k) {
        const int64_t red = palette[k] & 0xFF, green = (palette[k] >> 8) & 0xFF, blue = (palette[k] >> 16) & 0xFF;
        colours[k] = Colour{red, green, blue, red * red + green * green + blue * blue};
    }
    const int32_t firstBackground = background >= 0 ? background : 0;
    const int32_t lastBackground = background >= 0 ? background : ColourCount - 1;
    const size_t cellCount = size_t(image.columns) * size_t(image.rows);
    std::vector<CellBest> cells(cellCount);
    int64_t total[ColourCount] = {};
    for (int32_t row = 0; row < image.rows; ++row)
        for (int32_t column = 0; column < image.columns; ++column) {
            CellBest& best = cells[size_t(row) * image.columns + size_t(column)];
            matchCell(image, column, row, glyphs, colours, firstBackground, lastBackground, best);
            for (int32_t b = firstBackground; b <= lastBackground; ++b) total[b] += best.base[b] + best.gain[b];
        }
    int32_t chosen = firstBackground;
    for (int32_t b = firstBackground + 1; b <= lastBackground; ++b)
        if (total[b] < total[chosen]) chosen = b;
    CellMatch match{std::vector<uint8_t>(cellCount), std::vector<uint8_t>(cellCount), chosen};
    for (size_t cell = 0; cell < cellCount; ++cell) {
        match.codes[cell] = cells[cell].code[chosen];
        match.colours[cell] = cells[cell].colour[chosen];
    }
    return match;
}
