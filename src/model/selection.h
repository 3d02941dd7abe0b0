// The selection: a rectangle of cells made with the Select tool, kept until Clear screen or a load drops it.
#pragma once
#include <cstdint>

#include "c64/cell_block.h"

struct Selection {
    bool present;
    int32_t left, top, right, bottom;  // grid cells, both corners included
    bool dragging;                     // the left button went down on a cell with the Select tool
    int32_t pressColumn, pressRow;
};

extern Selection selection;

// The press cell is one corner (a press outside the grid is ignored); the drag and release cells, held to
// the grid, are the other. Each redraws the screen view, except a release, which comes with the last move.
void selectionPress(int32_t column, int32_t row);
void selectionDrag(int32_t column, int32_t row);
void selectionRelease(int32_t column, int32_t row);
// The whole grid, then a redraw.
void selectWholeGrid();
// No selection any more; no redraw.
void dropSelection();
bool cellSelected(int32_t column, int32_t row);
// The selected cells of the picture, in the editor's character set; empty without a selection.
CellBlock selectedCells();
// Makes the selected cells spaces, their colours kept, then redraws.
void blankSelectedCells();
