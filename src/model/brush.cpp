/*
 * Keeps the brush's cells in the session and writes them either into the shown screen, recorded
 * cell by cell in the history, or into caller-owned buffers for display. Both paths go through one
 * clipping walk over the brush.
 */
#include "model/brush.h"

#include <algorithm>

#include "model/editing_session.h"
#include "model/history.h"

bool brushPresent(const EditingSession& session) { return !cellBlockEmpty(session.brush.cells); }

void takeUpBrush(EditingSession& session, const CellBlock& cells) {
    session.brush.cells = cells;
    requestScreenViewDraw(session);
}

// Calls `write(cell, brushCell)` for every brush cell that lands in the grid with its top-left at (column, row).
template <typename Write>
static void forBrushCellsInGrid(const CellBlock& brush, int32_t column, int32_t row, Write write) {
    // Clips the brush to the grid: at column −2 the first two brush columns are skipped, and at
    // column 38 a 4-wide brush lands only 2 columns.
    const int32_t firstColumn = std::max(0, -column), lastColumn = std::min(brush.columns, GridColumns - column);
    const int32_t firstRow = std::max(0, -row), lastRow = std::min(brush.rows, GridRows - row);
    for (int32_t y = firstRow; y < lastRow; ++y)
        for (int32_t x = firstColumn; x < lastColumn; ++x)
            write(cellIndex(column + x, row + y), size_t(y * brush.columns + x));
}

void stampBrush(EditingSession& session, int32_t column, int32_t row) {
    Screen& screen = shownScreen(session);
    const CellBlock& brush = session.brush.cells;
    forBrushCellsInGrid(brush, column, row, [&](int32_t cell, size_t from) {
        // Recorded before the write, so the history holds each cell's old contents.
        recordCellChange(session, cell);
        screen.codes[size_t(cell)] = brush.codes[from];
        screen.colours[size_t(cell)] = brush.colours[from];
    });
    requestScreenViewDraw(session);
}

// An empty block makes brushPresent false.
void putBrushAway(EditingSession& session) { session.brush.cells = CellBlock(); }

void composeBrushOver(const Brush& brush, int32_t column, int32_t row, uint8_t* shownCodes, uint8_t* shownColours) {
    forBrushCellsInGrid(brush.cells, column, row, [&](int32_t cell, size_t from) {
        // Only the caller's buffers change; the screen and the history are untouched.
        shownCodes[cell] = brush.cells.codes[from];
        shownColours[cell] = brush.cells.colours[from];
    });
}
