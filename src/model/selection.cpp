/*
 * A press fixes one corner and starts dragging. Drag and release move the opposite corner through
 * spanTo, which keeps the rectangle ordered and inside the grid. selectedCells copies the
 * rectangle out row by row. blankSelectedCells reports each cell to the history before writing it.
 */
#include "model/selection.h"

#include <algorithm>

#include "model/editing_session.h"
#include "model/history.h"

// Example: press at (10, 5), then drag to (3, 30). The row is held to 24, giving left 3, right 10,
// top 5 and bottom 24.
static void spanTo(Selection& selection, int32_t column, int32_t row) {
    column = std::clamp(column, 0, GridColumns - 1);
    row = std::clamp(row, 0, GridRows - 1);
    selection.left = std::min(selection.pressColumn, column);
    selection.right = std::max(selection.pressColumn, column);
    selection.top = std::min(selection.pressRow, row);
    selection.bottom = std::max(selection.pressRow, row);
    selection.present = true;
}

void selectionPress(EditingSession& session, int32_t column, int32_t row) {
    // Because an outside press is ignored, the press corner is always a grid cell.
    if (!cellInGrid(column, row)) return;
    Selection& selection = session.selection;
    selection.dragging = true;
    selection.pressColumn = column;
    selection.pressRow = row;
    spanTo(selection, column, row);
    requestScreenViewDraw(session);
}

void selectionDrag(EditingSession& session, int32_t column, int32_t row) {
    // Updates the rectangle but does not redraw.
    if (session.selection.dragging) spanTo(session.selection, column, row);
}

void selectionRelease(EditingSession& session, int32_t column, int32_t row) {
    Selection& selection = session.selection;
    if (!selection.dragging) return;
    spanTo(selection, column, row);
    selection.dragging = false;
    requestScreenViewDraw(session);
}

void selectWholeGrid(EditingSession& session) {
    // The values follow the field order of Selection: present, left, top, right, bottom, dragging,
    // then the press cell.
    session.selection = {true, 0, 0, GridColumns - 1, GridRows - 1, false, 0, 0};
    requestScreenViewDraw(session);
}

void dropSelection(EditingSession& session) { session.selection = Selection(); }

bool cellSelected(const Selection& selection, int32_t column, int32_t row) {
    return selection.present && column >= selection.left && column <= selection.right && row >= selection.top &&
           row <= selection.bottom;
}

CellBlock selectedCells(const EditingSession& session) {
    const Selection& selection = session.selection;
    const Screen& screen = shownScreen(session);
    CellBlock cells;
    if (!selection.present) return cells;
    cells.columns = selection.right - selection.left + 1;
    cells.rows = selection.bottom - selection.top + 1;
    cells.charset = screen.charset;
    // Row-major order, top row first, with each row cells.columns long.
    for (int32_t row = selection.top; row <= selection.bottom; ++row)
        for (int32_t column = selection.left; column <= selection.right; ++column) {
            cells.codes.push_back(screen.codes[size_t(cellIndex(column, row))]);
            cells.colours.push_back(screen.colours[size_t(cellIndex(column, row))]);
        }
    return cells;
}

void blankSelectedCells(EditingSession& session) {
    const Selection& selection = session.selection;
    if (!selection.present) return;
    for (int32_t row = selection.top; row <= selection.bottom; ++row)
        for (int32_t column = selection.left; column <= selection.right; ++column) {
            // recordCellChange saves both planes, although only the code is written here.
            recordCellChange(session, cellIndex(column, row));
            shownScreen(session).codes[size_t(cellIndex(column, row))] = BlankCode;
        }
    requestScreenViewDraw(session);
}
