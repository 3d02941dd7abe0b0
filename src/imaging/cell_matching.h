// The best picture for a fitted image: per cell the glyph and colour, and the background, of least squared error.
#pragma once
#include <bitset>
#include <cstdint>
#include <vector>

#include "imaging/image_fitting.h"

struct CellMatch {
    std::vector<uint8_t> codes;    // one per cell, row by row
    std::vector<uint8_t> colours;
    int32_t background;
};

// The screen codes a conversion may draw with (--codes); never empty.
using CodeSet = std::bitset<256>;
inline CodeSet everyCode() { return CodeSet().set(); }

// What a cell shows when its best drawing shows only the background: code 32 in colour 14; without 32, the
// lowest usable code whose glyph is empty, in colour 14; without one, the lowest usable code in the background.
struct CellDrawing {
    uint8_t code;
    uint8_t colour;
};
CellDrawing blankDrawing(const CodeSet& codes, const uint8_t* glyphs, int32_t background);

// The picture from every cell's best drawing on each background, as both measures find them: the background of
// least total (`costOf(cell, b)`), the lowest on a tie, and each cell's drawing on it, blank where it shows
// only the background. A Cell holds code[b], colour[b] and blank[b] for each background b.
template <typename Cell, typename CostOf>
CellMatch cheapestBackgroundMatch(const std::vector<Cell>& cells, int32_t firstBackground, int32_t lastBackground,
                                  const CodeSet& codes, const uint8_t* glyphs, CostOf costOf) {
    int64_t total[16] = {};
    for (const Cell& cell : cells)
        for (int32_t b = firstBackground; b <= lastBackground; ++b) total[b] += costOf(cell, b);
    int32_t chosen = firstBackground;
    for (int32_t b = firstBackground + 1; b <= lastBackground; ++b)
        if (total[b] < total[chosen]) chosen = b;
    CellMatch match{std::vector<uint8_t>(cells.size()), std::vector<uint8_t>(cells.size()), chosen};
    const CellDrawing blank = blankDrawing(codes, glyphs, chosen);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        const bool isBlank = cells[cell].blank[chosen];
        match.codes[cell] = isBlank ? blank.code : cells[cell].code[chosen];
        match.colours[cell] = isBlank ? blank.colour : cells[cell].colour[chosen];
    }
    return match;
}

// `glyphs` holds the 256 glyphs of the character set (code g at bytes 8g .. 8g + 7), `palette` the 16
// colourValues; `background` 0..15 fixes the background, -1 lets the least total error choose it.
// The error of a drawing is the sum of squared red, green and blue differences over every source pixel.
// Ties: a cell whose best drawing shows only the background is blank (blankDrawing); otherwise the lowest
// code, then the lowest colour; between backgrounds, the lowest index.
CellMatch matchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette, int32_t background,
                     const CodeSet& codes = everyCode());
