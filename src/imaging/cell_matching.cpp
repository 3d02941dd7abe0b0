#include "imaging/cell_matching.h"

#include <algorithm>
#include <cstdlib>

#include "c64/glyphs.h"
#include "c64/grid.h"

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
// Codes left out by --codes are never drawn; colour B stays among every usable glyph's colours.

namespace {

constexpr int32_t ColourCount = 16;
// |A| stays below w · 3 · 64 · 255² · 2 and a difference of two below 1.5 times that: 32-bit numbers hold
// it up to this weight (blocks of up to 5 × 5 pixels), which lets the compiler work on several at once.
constexpr int64_t Narrow32Weight = 32;

// The palette as the costs use it, and what every cell shares: each glyph's weighted pixel count.
template <typename Whole>
struct Tables {
    Whole twiceRed[ColourCount], twiceGreen[ColourCount], twiceBlue[ColourCount], squared[ColourCount];
    Whole weightedCount[GlyphCount];  // w·|S|
    bool inverses;                    // glyphs 128..255 invert 0..127, so their sums follow by difference
    bool usable[GlyphCount];
};

// Per background: the cell's least cost over all drawings less base_B (never above 0), and the drawing.
struct CellBest {
    int64_t gain[ColourCount];
    int64_t base[ColourCount];
    uint8_t code[ColourCount];
    uint8_t colour[ColourCount];
    bool blank[ColourCount];
};

template <typename Whole>
void matchCell(const FittedImage& image, int32_t column, int32_t row, const uint8_t* glyphs,
               const Tables<Whole>& tables, int32_t firstBackground, int32_t lastBackground, CellBest& best) {
    const int32_t width = 8 * image.columns;
    // Sums over every subset of a row's 8 pixels (bit 7 the leftmost), each bit doubling the table.
    Whole red[8][256], green[8][256], blue[8][256];
    int64_t allRed = 0, allGreen = 0, allBlue = 0;
    for (int32_t y = 0; y < 8; ++y) {
        const PixelSums* pixels = image.pixels.data() + size_t(8 * row + y) * width + size_t(8 * column);
        red[y][0] = green[y][0] = blue[y][0] = 0;
        for (int32_t bit = 0; bit < 8; ++bit) {
            const PixelSums& pixel = pixels[7 - bit];
            const int32_t size = 1 << bit;
            for (int32_t subset = 0; subset < size; ++subset) {
                red[y][size + subset] = red[y][subset] + Whole(pixel.red);
                green[y][size + subset] = green[y][subset] + Whole(pixel.green);
                blue[y][size + subset] = blue[y][subset] + Whole(pixel.blue);
            }
        }
        allRed += red[y][255];
        allGreen += green[y][255];
        allBlue += blue[y][255];
    }

    Whole setRed[GlyphCount], setGreen[GlyphCount], setBlue[GlyphCount];
    const int32_t summed = tables.inverses ? GlyphCount / 2 : GlyphCount;
    for (int32_t g = 0; g < summed; ++g) {
        Whole r = 0, gr = 0, b = 0;
        for (int32_t y = 0; y < 8; ++y) {
            const uint8_t bits = glyphs[8 * g + y];
            r += red[y][bits];
            gr += green[y][bits];
            b += blue[y][bits];
        }
        setRed[g] = r;
        setGreen[g] = gr;
        setBlue[g] = b;
    }
    for (int32_t g = summed; g < GlyphCount; ++g) {
        setRed[g] = Whole(allRed) - setRed[g - summed];
        setGreen[g] = Whole(allGreen) - setGreen[g - summed];
        setBlue[g] = Whole(allBlue) - setBlue[g - summed];
    }

    // A_k(S) for every colour and glyph, then each glyph's best colour, the lowest index on a tie.
    Whole cost[ColourCount][GlyphCount];
    for (int32_t k = 0; k < ColourCount; ++k)
        for (int32_t g = 0; g < GlyphCount; ++g)
            cost[k][g] = tables.weightedCount[g] * tables.squared[k] -
                         (tables.twiceRed[k] * setRed[g] + tables.twiceGreen[k] * setGreen[g] +
                          tables.twiceBlue[k] * setBlue[g]);
    Whole glyphBest[GlyphCount];
    uint8_t glyphColour[GlyphCount];
    for (int32_t g = 0; g < GlyphCount; ++g) {
        glyphBest[g] = cost[0][g];
        glyphColour[g] = 0;
    }
    for (int32_t k = 1; k < ColourCount; ++k)
        for (int32_t g = 0; g < GlyphCount; ++g) {
            const bool lower = cost[k][g] < glyphBest[g];
            glyphBest[g] = lower ? cost[k][g] : glyphBest[g];
            glyphColour[g] = lower ? uint8_t(k) : glyphColour[g];
        }

    for (int32_t b = firstBackground; b <= lastBackground; ++b) {
        best.base[b] = image.weight * 64 * int64_t(tables.squared[b]) -
                       (int64_t(tables.twiceRed[b]) * allRed + int64_t(tables.twiceGreen[b]) * allGreen +
                        int64_t(tables.twiceBlue[b]) * allBlue);
        // The least gain first, then the lowest glyph that has it.
        Whole gain = 0;
        for (int32_t g = 0; g < GlyphCount; ++g) {
            const Whole delta = tables.usable[g] ? glyphBest[g] - cost[b][g] : 0;
            gain = delta < gain ? delta : gain;
        }
        int32_t code = -1;
        if (gain < 0)
            for (code = 0; !tables.usable[code] || glyphBest[code] - cost[b][code] != gain;) ++code;
        best.gain[b] = gain;
        best.code[b] = uint8_t(code);
        best.colour[b] = code < 0 ? 0 : glyphColour[code];
        best.blank[b] = code < 0;
    }
}

template <typename Whole>
Tables<Whole> makeTables(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                         const CodeSet& codes) {
    Tables<Whole> tables;
    for (int32_t g = 0; g < GlyphCount; ++g) tables.usable[g] = codes[size_t(g)];
    for (int32_t k = 0; k < ColourCount; ++k) {
        const Whole red = palette[k] & 0xFF, green = (palette[k] >> 8) & 0xFF, blue = (palette[k] >> 16) & 0xFF;
        tables.twiceRed[k] = 2 * red;
        tables.twiceGreen[k] = 2 * green;
        tables.twiceBlue[k] = 2 * blue;
        tables.squared[k] = red * red + green * green + blue * blue;
    }
    tables.inverses = true;
    for (int32_t g = 0; g < GlyphCount; ++g) {
        int32_t count = 0;
        for (int32_t y = 0; y < 8; ++y) {
            count += __builtin_popcount(glyphs[8 * g + y]);
            if (g >= GlyphCount / 2) tables.inverses &= glyphs[8 * g + y] == uint8_t(~glyphs[8 * (g - 128) + y]);
        }
        tables.weightedCount[g] = Whole(image.weight * count);
    }
    return tables;
}

template <typename Whole>
std::vector<CellBest> matchAllCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                                    const CodeSet& codes, int32_t firstBackground, int32_t lastBackground) {
    const Tables<Whole> tables = makeTables<Whole>(image, glyphs, palette, codes);
    std::vector<CellBest> cells(size_t(image.columns) * size_t(image.rows));
    for (int32_t row = 0; row < image.rows; ++row)
        for (int32_t column = 0; column < image.columns; ++column)
            matchCell(image, column, row, glyphs, tables, firstBackground, lastBackground,
                      cells[size_t(row) * image.columns + size_t(column)]);
    return cells;
}

}  // namespace

CellDrawing blankDrawing(const CodeSet& codes, const uint8_t* glyphs, int32_t background) {
    if (codes[BlankCode]) return {BlankCode, BlankColour};
    for (int32_t g = 0; g < GlyphCount; ++g)
        if (codes[size_t(g)] && std::all_of(glyphs + 8 * g, glyphs + 8 * g + 8, [](uint8_t bits) { return bits == 0; }))
            return {uint8_t(g), BlankColour};
    int32_t lowest = 0;
    while (lowest < GlyphCount - 1 && !codes[size_t(lowest)]) ++lowest;
    return {uint8_t(lowest), uint8_t(background)};
}

CellMatch matchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette, int32_t background,
                     const CodeSet& codes) {
    const int32_t firstBackground = background >= 0 ? background : 0;
    const int32_t lastBackground = background >= 0 ? background : ColourCount - 1;
    const std::vector<CellBest> cells =
        image.weight <= Narrow32Weight
            ? matchAllCells<int32_t>(image, glyphs, palette, codes, firstBackground, lastBackground)
            : matchAllCells<int64_t>(image, glyphs, palette, codes, firstBackground, lastBackground);
    return cheapestBackgroundMatch(cells, firstBackground, lastBackground, codes, glyphs,
                                   [](const CellBest& cell, int32_t b) { return cell.base[b] + cell.gain[b]; });
}
