// A block of cells as plain text, one line a row, and text made into cells as typing would put it on screen.
#pragma once
#include <cstdint>
#include <string>

#include "document/cell_block.h"

// Each row's characters (c64/screen_code_text.h) in the block's character set, each row ending in a line feed.
std::u32string cellBlockText(const CellBlock& block);
// One row a line (LF, CR LF or CR ends one), one cell a character, in `colour`; short lines are filled with
// spaces, a character that stands for no code (a tab too) is a space. At most 40 × 25 cells: the rest could
// never reach the grid. Empty for text without a character.
CellBlock textCellBlock(const std::u32string& text, int32_t charset, uint8_t colour);
