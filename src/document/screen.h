// A screen: columns × rows character cells, each a screen code and a colour, on one background inside a
// border, drawn in one of its document's character sets. A C64 screen is 40 × 25; a block of cells cut
// from one (what the clipboard and the brush carry) is a smaller screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "c64/char_rom.h"
#include "c64/grid.h"

struct Screen {
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<uint8_t> codes;      // columns × rows, row by row
    std::vector<uint8_t> colours;    // as a file holds them, values above 15 too; a C64 sees the low four bits
    int32_t background = 0;          // 0..255: a picture file can bring more than 15
    int32_t border = 14;             // 0..15
    int32_t charset = CharsetUpper;  // which of the document's character sets it is drawn in
};

// Every cell blank (code 32, colour 14), on black inside a light blue border, in the upper-case set.
Screen blankScreen(int32_t columns = GridColumns, int32_t rows = GridRows);

inline bool screenEmpty(const Screen& screen) { return screen.columns <= 0 || screen.rows <= 0; }
inline bool cellOnScreen(const Screen& screen, int32_t column, int32_t row) {
    return column >= 0 && column < screen.columns && row >= 0 && row < screen.rows;
}
inline int32_t screenCellIndex(const Screen& screen, int32_t column, int32_t row) {
    return column + screen.columns * row;
}
