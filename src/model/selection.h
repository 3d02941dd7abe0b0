// The selection: a rectangle of cells made with the Select tool, kept until Clear screen or a load drops it.
#pragma once
#include <cstdint>

#include "document/cell_block.h"

struct EditingSession;

struct Selection {
    bool present = false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // grid cells, both corners included
    bool dragging = false;                              // the left button went down on a cell with the Select tool
    int32_t pressColumn = 0, pressRow = 0;
};

// The press cell is one corner (a press outside the grid is ignored); the drag and release cells, held to
// the grid, are the other. Each redraws the screen view, except a release, which comes with the last move.
void selectionPress(EditingSession& session, int32_t column, int32_t row);
void selectionDrag(EditingSession& session, int32_t column, int32_t row);
void selectionRelease(EditingSession& session, int32_t column, int32_t row);
// The whole grid, then a redraw.
void selectWholeGrid(EditingSession& session);
// No selection any more; no redraw.
void dropSelection(EditingSession& session);
bool cellSelected(const Selection& selection, int32_t column, int32_t row);
// The selected cells of the shown screen, in its character set; empty without a selection.
CellBlock selectedCells(const EditingSession& session);
// Makes the selected cells spaces, their colours kept, then redraws.
void blankSelectedCells(EditingSession& session);
