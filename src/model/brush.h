// The brush: cells taken from the clipboard, drawn over the picture with their top-left cell at the pointer cell
// and stamped into it by each left click, until a right click or another tool puts them away.
#pragma once
#include <cstdint>

#include "document/cell_block.h"

struct EditingSession;

struct Brush {
    CellBlock cells;
    // The screen view's cell where the pointer was last seen: where the brush shows, whichever event redraws
    // (a paste from a key or the menu carries no pointer position of its own).
    int32_t column = 0;
    int32_t row = 0;
};

bool brushPresent(const EditingSession& session);
// The cells become the brush, shown at once.
void takeUpBrush(EditingSession& session, const CellBlock& cells);
// Writes the brush with its top-left cell at (column, row), cutting off what lies beyond the grid, then
// redraws.
void stampBrush(EditingSession& session, int32_t column, int32_t row);
// No brush any more; no redraw.
void putBrushAway(EditingSession& session);
// Lays the brush over the shown codes and colours with its top-left cell at (column, row), for drawing.
void composeBrushOver(const Brush& brush, int32_t column, int32_t row, uint8_t* shownCodes, uint8_t* shownColours);
