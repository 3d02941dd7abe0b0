// The brush: cells taken from the clipboard, drawn over the picture with their top-left cell at the pointer cell
// and stamped into it by each left click, until a right click or another tool puts them away.
#pragma once
#include <cstdint>

#include "c64/cell_block.h"

extern CellBlock brush;
// The screen view's cell where the pointer was last seen: where the brush shows, whichever event redraws
// (a paste from a key or the menu carries no pointer position of its own).
extern int32_t brushColumn;
extern int32_t brushRow;

bool brushPresent();
// The cells become the brush, shown at once.
void takeUpBrush(const CellBlock& cells);
// Writes the brush with its top-left cell at (column, row), cutting off what lies beyond the grid, then
// redraws.
void stampBrush(int32_t column, int32_t row);
// No brush any more; no redraw.
void putBrushAway();
// The picture's codes and colours with the brush over them at (column, row), for drawing.
void composeBrushOver(const uint8_t* codes, const uint8_t* colours, int32_t column, int32_t row, uint8_t* shownCodes,
                      uint8_t* shownColours);
