/*
 * Edits cells of the shown screen, each recording the old contents in the history before writing.
 */
#include "model/cell_edits.h"

#include <algorithm>

#include "model/editing_session.h"
#include "model/history.h"
#include "model/picker_order.h"
#include "model/selection.h"

void plotCell(EditingSession& session, int32_t column, int32_t row) {
    if (!cellInGrid(column, row)) return;
    const int32_t cell = cellIndex(column, row);
    recordCellChange(session, cell);
    Screen& screen = shownScreen(session);
    // The selection is a picker index, mapped to a screen code through the picker order, so the
    // two may differ.
    screen.codes[size_t(cell)] = static_cast<uint8_t>(pickerScreenCode(session, session.editor.selectedIndex));
    screen.colours[size_t(cell)] = static_cast<uint8_t>(session.editor.selectedColour);
}

void eraseCell(EditingSession& session, int32_t column, int32_t row) {
    // A right click in the strip below the grid reaches here with row 25 or more.
    if (cellInGrid(column, row)) {
        recordCellChange(session, cellIndex(column, row));
        // Only the code changes; the cell's colour stays as it was.
        shownScreen(session).codes[size_t(cellIndex(column, row))] = BlankCode;
    }
    // Redraws even when the cell lay outside the grid.
    requestScreenViewDraw(session);
}

void clearScreen(EditingSession& session) {
    // The whole picture is recorded before either fill, so the old picture can be restored.
    recordWholePicture(session);
    Screen& screen = shownScreen(session);
    std::fill(screen.codes.begin(), screen.codes.end(), BlankCode);
    std::fill(screen.colours.begin(), screen.colours.end(), BlankColour);
    // Any selection made over the old picture is dropped with it.
    dropSelection(session);
    requestScreenViewDraw(session);
}
