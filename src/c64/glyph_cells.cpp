#include "c64/glyph_cells.h"

#include <algorithm>
#include <cstring>

#include "c64/glyphs.h"


namespace {

// [glyph row byte][pixel 0..8·Scale-1 of its scaled row]: all ones where that pixel shows the foreground.
template <int32_t Scale>
struct ScaledRowMasks {
    uint32_t mask[256][8 * Scale];
};

template <int32_t Scale>
constexpr ScaledRowMasks<Scale> makeScaledRowMasks() {
    ScaledRowMasks<Scale> table{};
    for (int g = 0; g < 256; ++g)
        for (int x = 0; x < 8 * Scale; ++x) table.mask[g][x] = (g & (0x80 >> (x / Scale))) ? 0xFFFFFFFFu : 0u;
    return table;
}

// The views' double size, and single size from which the other scales are widened.
constexpr ScaledRowMasks<2> DoubledRow = makeScaledRowMasks<2>();
constexpr ScaledRowMasks<1> SingleRow = makeScaledRowMasks<1>();

// One pixel row of the cell row: glyph row k of every cell, each bit Scale pixels wide.
template <int32_t Scale>
void composeRow(uint32_t* __restrict out, const ScaledRowMasks<Scale>& table, const uint8_t* glyphs,
                const uint8_t* codes, const uint32_t* foregrounds, uint32_t background, int32_t columns, int32_t k) {
    for (int32_t c = 0; c < columns; ++c) {
        const uint32_t* __restrict mask = table.mask[glyphIn(glyphs, codes[c])[k]];
        // Foreground where the mask is set, background elsewhere, without a branch.
        const uint32_t difference = (foregrounds[c] | OpaquePixel) ^ background;
        uint32_t* __restrict pixel = out + 8 * Scale * c;
        for (int x = 0; x < 8 * Scale; ++x) pixel[x] = background ^ (difference & mask[x]);
    }
}

// Scales other than the views' own: the row at single size, each pixel then repeated `scale` times.
void composeWidenedRow(uint32_t* __restrict out, const uint8_t* glyphs, const uint8_t* codes,
                       const uint32_t* foregrounds, uint32_t background, int32_t columns, int32_t k, int32_t scale) {
    uint32_t single[8 * MaxGlyphColumns];
    composeRow<1>(single, SingleRow, glyphs, codes, foregrounds, background, columns, k);
    for (int32_t x = 0; x < 8 * columns; ++x) std::fill_n(out + int64_t(scale) * x, scale, single[x]);
}

}  // namespace

void drawGlyphCellsOn(const CanvasDrawing& target, const uint8_t* glyphs, const uint8_t* codes,
                      const uint32_t* foregrounds, uint32_t background, int32_t columns, int32_t rows, int32_t scale) {
    columns = std::clamp(columns, 0, MaxGlyphColumns);
    scale = std::clamp(scale, 1, MaxGlyphScale);
    const int32_t fullWidth = 8 * scale * columns;
    const int32_t width = std::min(fullWidth, target.width);
    const int32_t height = std::min(8 * scale * rows, target.height);
    if (target.pixels == nullptr || width <= 0 || height <= 0) return;
    const uint32_t opaqueBackground = background | OpaquePixel;
    // A narrower image gets whole rows composed aside and copied in part.
    uint32_t clippedRow[8 * MaxGlyphScale * MaxGlyphColumns];
    for (int32_t y = 0; y < height; y += scale) {
        uint32_t* row = target.pixels + int64_t(y) * target.stride;
        const int32_t glyphRow = y / scale;
        const int32_t cell = columns * (glyphRow / 8);
        uint32_t* composed = width == fullWidth ? row : clippedRow;
        if (scale == 2)
            composeRow<2>(composed, DoubledRow, glyphs, codes + cell, foregrounds + cell, opaqueBackground, columns,
                          glyphRow % 8);
        else
            composeWidenedRow(composed, glyphs, codes + cell, foregrounds + cell, opaqueBackground, columns,
                              glyphRow % 8, scale);
        if (composed != row) std::memcpy(row, clippedRow, size_t(width) * sizeof(uint32_t));
        for (int32_t copy = 1; copy < scale && y + copy < height; ++copy)
            std::memcpy(row + int64_t(copy) * target.stride, row, size_t(width) * sizeof(uint32_t));
    }
}
