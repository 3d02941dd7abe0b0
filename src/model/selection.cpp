#include "model/selection.h"

#include <algorithm>

#include "model/editor_state.h"
#include "model/history.h"
#include "model/screen_buffer.h"
#include "view/screen_view.h"

Selection selection = {false, 0, 0, 0, 0, false, 0, 0};

static void spanTo(int32_t column, int32_t row) {
    column = std::clamp(column, 0, GridColumns - 1);
    row = std::clamp(row, 0, GridRows - 1);
    selection.left = std::min(selection.pressColumn, column);
    selection.right = std::max(selection.pressColumn, column);
    selection.top = std::min(selection.pressRow, row);
    selection.bottom = std::max(selection.pressRow, row);
    selection.present = true;
}

void selectionPress(int32_t column, int32_t row) {
    if (!cellInGrid(column, row)) return;
    selection.dragging = true;
    selection.pressColumn = column;
    selection.pressRow = row;
    spanTo(column, row);
    renderScreenView();
}

void selectionDrag(int32_t column, int32_t row) {
    if (selection.dragging) spanTo(column, row);
}

void selectionRelease(int32_t column, int32_t row) {
    if (!selection.dragging) return;
    spanTo(column, row);
    selection.dragging = false;
    renderScreenView();
}

void selectWholeGrid() {
    selection = {true, 0, 0, GridColumns - 1, GridRows - 1, false, 0, 0};
    renderScreenView();
}

void dropSelection() { selection = {false, 0, 0, 0, 0, false, 0, 0}; }

bool cellSelected(int32_t column, int32_t row) {
    return selection.present && column >= selection.left && column <= selection.right && row >= selection.top &&
           row <= selection.bottom;
}

CellBlock selectedCells() {
    CellBlock cells;
    if (!selection.present) return cells;
    cells.columns = selection.right - selection.left + 1;
    cells.rows = selection.bottom - selection.top + 1;
    cells.charset = editor.charset;
    for (int32_t row = selection.top; row <= selection.bottom; ++row)
        for (int32_t column = selection.left; column <= selection.right; ++column) {
            cells.codes.push_back(screen->codePlane[cellIndex(column, row)]);
            cells.colours.push_back(screen->colourPlane[cellIndex(column, row)]);
        }
    return cells;
}

void blankSelectedCells() {
    if (!selection.present) return;
    for (int32_t row = selection.top; row <= selection.bottom; ++row)
        for (int32_t column = selection.left; column <= selection.right; ++column) {
            recordCellChange(cellIndex(column, row));
            screen->codePlane[cellIndex(column, row)] = BlankCode;
        }
    renderScreenView();
}
