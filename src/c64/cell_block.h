// A rectangle of cells cut from a picture or made to go into one: what the clipboard and the brush carry.
#pragma once
#include <cstdint>
#include <vector>

#include "c64/char_rom.h"
#include "c64/grid.h"

struct CellBlock {
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t charset = CharsetUpper;
    std::vector<uint8_t> codes;    // columns × rows, row by row
    std::vector<uint8_t> colours;  // as the picture holds them, values above 15 too
};

inline bool cellBlockEmpty(const CellBlock& block) { return block.columns <= 0 || block.rows <= 0; }
