// The clipboard's own form of a block of cells (application/x-tegrel-cells), byte for byte:
//   0  4 bytes  "TGCB"
//   4  1 byte   version, 1
//   5  1 byte   columns, 1..40
//   6  1 byte   rows, 1..25
//   7  1 byte   character set: 0 upper case and graphics, 1 lower case
//   8  columns × rows screen codes, row by row, then as many colour bytes (0..255, as the picture holds them)
#pragma once
#include <cstdint>
#include <vector>

#include "document/cell_block.h"

inline constexpr char CellBlockType[] = "application/x-tegrel-cells";

std::vector<uint8_t> cellBlockBytes(const CellBlock& block);
// False for bytes that are not exactly one such block.
bool readCellBlock(const std::vector<uint8_t>& bytes, CellBlock& block);
