#include "imaging/exact_cells.h"

#include <cstring>

#include "c64/glyphs.h"

namespace {

constexpr int32_t ColourCount = 16;

// The palette index of a fitted pixel whose source pixels are all that colour; -1 otherwise.
int32_t pixelColour(const PixelSums& pixel, int64_t weight, const uint32_t* palette) {
    if (pixel.red % weight != 0 || pixel.green % weight != 0 || pixel.blue % weight != 0) return -1;
    const int64_t red = pixel.red / weight, green = pixel.green / weight, blue = pixel.blue / weight;
    if (pixel.squares != weight * (red * red + green * green + blue * blue)) return -1;
    const uint32_t colour = uint32_t(red | green << 8 | blue << 16);
    for (int32_t k = 0; k < ColourCount; ++k)
        if ((palette[k] & 0xFFFFFF) == colour) return k;
    return -1;
}

// The cell's glyph rows on `background` (bit set where a pixel is not the background) and its one other
// colour; false when a pixel is no palette colour or a second colour besides the background appears.
bool cellOnBackground(const FittedImage& image, int32_t column, int32_t row, int32_t background,
                      const uint32_t* palette, uint8_t* rows, int32_t& colour) {
    const size_t width = size_t(8 * image.columns);
    colour = -1;
    for (int32_t y = 0; y < 8; ++y) {
        rows[y] = 0;
        for (int32_t x = 0; x < 8; ++x) {
            const int32_t k = pixelColour(image.pixels[size_t(8 * row + y) * width + size_t(8 * column + x)],
                                          image.weight, palette);
            if (k < 0 || (k != background && colour >= 0 && k != colour)) return false;
            if (k == background) continue;
            colour = k;
            rows[y] |= uint8_t(0x80 >> x);
        }
    }
    return true;
}

}  // namespace

void keepExactCells(CellMatch& match, const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                    const CodeSet& codes) {
    const CellDrawing blank = blankDrawing(codes, glyphs, match.background);
    for (int32_t row = 0; row < image.rows; ++row)
        for (int32_t column = 0; column < image.columns; ++column) {
            uint8_t rows[GlyphBytes];
            int32_t colour = -1;
            if (!cellOnBackground(image, column, row, match.background, palette, rows, colour)) continue;
            const size_t cell = size_t(row) * size_t(image.columns) + size_t(column);
            if (colour < 0) {
                match.codes[cell] = blank.code;
                match.colours[cell] = blank.colour;
                continue;
            }
            for (int32_t g = 0; g < GlyphCount; ++g)
                if (codes[size_t(g)] && std::memcmp(glyphs + GlyphBytes * g, rows, GlyphBytes) == 0) {
                    match.codes[cell] = uint8_t(g);
                    match.colours[cell] = uint8_t(colour);
                    break;
                }
        }
}
