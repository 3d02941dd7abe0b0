#include "support/exhaustive_matching.h"

#include <limits>

namespace {

int64_t channel(uint32_t colour, int32_t shift) { return (colour >> shift) & 0xFF; }

// The sum over a fitted pixel's source pixels q of |q - d|², from its sums: Σ|q|² - 2 d·Σq + w·|d|².
int64_t pixelError(const PixelSums& pixel, int64_t weight, uint32_t drawn) {
    const int64_t red = channel(drawn, 0), green = channel(drawn, 8), blue = channel(drawn, 16);
    return pixel.squares - 2 * (red * pixel.red + green * pixel.green + blue * pixel.blue) +
           weight * (red * red + green * green + blue * blue);
}

bool glyphIsEmpty(const uint8_t* glyph) {
    for (int32_t y = 0; y < 8; ++y)
        if (glyph[y] != 0) return false;
    return true;
}

// Every background (or the one given), and in every cell every usable glyph in every colour: `enterCell(column,
// row)` before a cell's drawings, `costOf(glyph, colour, background)` for each; ties as the fast matchers break them.
template <typename EnterCell, typename CostOf>
CellMatch searchEveryDrawing(int32_t columns, int32_t rows, const uint8_t* glyphs, int32_t background,
                             const CodeSet& codes, EnterCell enterCell, CostOf costOf) {
    const size_t cellCount = size_t(columns) * size_t(rows);
    CellMatch best{{}, {}, -1};
    int64_t bestTotal = std::numeric_limits<int64_t>::max();
    for (int32_t b = 0; b < 16; ++b) {
        if (background >= 0 && b != background) continue;
        CellMatch match{std::vector<uint8_t>(cellCount), std::vector<uint8_t>(cellCount), b};
        int64_t total = 0;
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t column = 0; column < columns; ++column) {
                enterCell(column, row);
                int64_t least = std::numeric_limits<int64_t>::max();
                int32_t leastCode = 0, leastColour = 0;
                bool blank = false;  // some drawing of the least error shows only the background
                for (int32_t g = 0; g < 256; ++g)
                    for (int32_t c = 0; c < 16 && codes[size_t(g)]; ++c) {
                        const int64_t sum = costOf(g, c, b);
                        const bool onlyBackground = c == b || glyphIsEmpty(glyphs + 8 * g);
                        if (sum < least) {
                            least = sum;
                            leastCode = g;
                            leastColour = c;
                            blank = onlyBackground;
                        } else if (sum == least) {
                            blank = blank || onlyBackground;
                        }
                    }
                const size_t cell = size_t(row) * size_t(columns) + size_t(column);
                const CellDrawing blankCell = blankDrawing(codes, glyphs, b);
                match.codes[cell] = blank ? blankCell.code : uint8_t(leastCode);
                match.colours[cell] = blank ? blankCell.colour : uint8_t(leastColour);
                total += least;
            }
        if (total < bestTotal) {
            bestTotal = total;
            best = match;
        }
    }
    return best;
}

}  // namespace

CellMatch exhaustiveMatchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                               int32_t background, const CodeSet& codes) {
    const int32_t width = 8 * image.columns;
    // Each pixel's error in each colour for the cell being searched, looked up by its drawings.
    int64_t error[64][16];
    const auto enterCell = [&](int32_t column, int32_t row) {
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x)
                for (int32_t k = 0; k < 16; ++k)
                    error[8 * y + x][k] = pixelError(
                        image.pixels[size_t(8 * row + y) * width + size_t(8 * column + x)], image.weight, palette[k]);
    };
    const auto costOf = [&](int32_t g, int32_t c, int32_t b) {
        int64_t sum = 0;
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x) sum += error[8 * y + x][(glyphs[8 * g + y] & (0x80 >> x)) ? c : b];
        return sum;
    };
    return searchEveryDrawing(image.columns, image.rows, glyphs, background, codes, enterCell, costOf);
}

int64_t perceptualCellCost(const PerceptualImage& image, int32_t column, int32_t row, const int16_t* mask,
                           const LabColour& fore, const LabColour& back) {
    const int64_t q = MaskSteps;
    const size_t width = size_t(8 * image.columns);
    int64_t sum = 0;
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const size_t at = size_t(8 * row + y) * width + size_t(8 * column + x);
            const int64_t m = mask[8 * y + x];
            const int64_t lightness = (q - m) * back.lightness + m * fore.lightness - q * image.lightness[at];
            const int64_t a = (q - m) * back.a + m * fore.a - q * image.a[at];
            const int64_t b = (q - m) * back.b + m * fore.b - q * image.b[at];
            sum += lightness * lightness + a * a + b * b;
        }
    return sum;
}

CellMatch exhaustivePerceptualMatchCells(const FittedImage& fitted, const uint8_t* glyphs, const uint32_t* palette,
                                         int32_t background, const CodeSet& codes) {
    const PerceptualImage image = perceptualImage(fitted);
    const std::vector<int16_t> masks = blurredGlyphMasks(glyphs);
    LabColour colours[16];
    for (int32_t k = 0; k < 16; ++k) colours[k] = labColour(palette[k]);
    int32_t column = 0, row = 0;
    const auto enterCell = [&](int32_t cellColumn, int32_t cellRow) { column = cellColumn, row = cellRow; };
    const auto costOf = [&](int32_t g, int32_t c, int32_t b) {
        return perceptualCellCost(image, column, row, masks.data() + 64 * g, colours[c], colours[b]);
    };
    return searchEveryDrawing(image.columns, image.rows, glyphs, background, codes, enterCell, costOf);
}
