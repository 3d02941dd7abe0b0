#include "model/shifts.h"

#include <cstring>

#include "model/editing_session.h"
#include "model/history.h"
#include "platform/events.h"

void editKey(EditingSession& session, int32_t key, int32_t modifiers, int32_t column, int32_t row) {
    // Six independent tests: Control+Shift runs both a line and a column operation, each with its redraw.
    if (key == KeyDelete && modifiers == 0) deleteCharacter(session, column, row);
    if (key == KeyInsert && modifiers == 0) insertCharacter(session, column, row);
    if (key == KeyDelete && (modifiers & ModifierControl)) deleteLine(session, row);
    if (key == KeyInsert && (modifiers & ModifierControl)) insertLine(session, row);
    if (key == KeyDelete && (modifiers & ModifierShift)) deleteColumn(session, column);
    if (key == KeyInsert && (modifiers & ModifierShift)) insertColumn(session, column);
}

namespace {
// Codes and colours always travel together; `count` cells starting at `from` go to `to` (overlap allowed).
void moveCells(EditingSession& session, int32_t to, int32_t from, int32_t count) {
    recordWholePicture(session);
    Screen& screen = shownScreen(session);
    std::memmove(screen.codes.data() + to, screen.codes.data() + from, size_t(count));
    std::memmove(screen.colours.data() + to, screen.colours.data() + from, size_t(count));
}

void blankCells(EditingSession& session, int32_t first, int32_t count) {
    recordWholePicture(session);
    Screen& screen = shownScreen(session);
    std::memset(screen.codes.data() + first, BlankCode, size_t(count));
    std::memset(screen.colours.data() + first, BlankColour, size_t(count));
}

bool rowInGrid(int32_t row) { return row >= 0 && row < GridRows; }
bool columnInGrid(int32_t column) { return column >= 0 && column < GridColumns; }

// Row `row` from `column` onwards moves one cell left; the last cell becomes blank.
void closeCell(EditingSession& session, int32_t column, int32_t row) {
    const int32_t last = GridColumns - 1;
    if (column < last) moveCells(session, cellIndex(column, row), cellIndex(column + 1, row), last - column);
    blankCells(session, cellIndex(last, row), 1);
}

// Row `row` from `column` onwards moves one cell right, losing its last cell; `column` becomes blank.
void openCell(EditingSession& session, int32_t column, int32_t row) {
    const int32_t last = GridColumns - 1;
    if (column < last) moveCells(session, cellIndex(column + 1, row), cellIndex(column, row), last - column);
    blankCells(session, cellIndex(column, row), 1);
}
}  // namespace

// Pointer cells outside the grid move nothing: no cell may land in another row or outside the planes.
// Every operation still redraws once, except deleteCharacter whenever it changes nothing.

void deleteCharacter(EditingSession& session, int32_t column, int32_t row) {
    if (column >= GridColumns - 1 || column < 0 || !rowInGrid(row)) return;
    closeCell(session, column, row);
    requestScreenViewDraw(session);
}

void insertCharacter(EditingSession& session, int32_t column, int32_t row) {
    if (cellInGrid(column, row)) openCell(session, column, row);
    requestScreenViewDraw(session);
}

void deleteLine(EditingSession& session, int32_t row) {
    if (rowInGrid(row)) {
        const int32_t last = GridRows - 1;
        if (row < last) moveCells(session, cellIndex(0, row), cellIndex(0, row + 1), (last - row) * GridColumns);
        blankCells(session, cellIndex(0, last), GridColumns);
    }
    requestScreenViewDraw(session);
}

void insertLine(EditingSession& session, int32_t row) {
    if (rowInGrid(row)) {
        const int32_t last = GridRows - 1;
        if (row < last) moveCells(session, cellIndex(0, row + 1), cellIndex(0, row), (last - row) * GridColumns);
        blankCells(session, cellIndex(0, row), GridColumns);
    }
    requestScreenViewDraw(session);
}

void deleteColumn(EditingSession& session, int32_t column) {
    // Column 39 or any column right of the grid: only column 39 is blanked, nothing moves.
    if (column >= 0) {
        const int32_t from = column < GridColumns - 1 ? column : GridColumns - 1;
        for (int32_t row = 0; row < GridRows; ++row) closeCell(session, from, row);
    }
    requestScreenViewDraw(session);
}

void insertColumn(EditingSession& session, int32_t column) {
    if (columnInGrid(column))
        for (int32_t row = 0; row < GridRows; ++row) openCell(session, column, row);
    requestScreenViewDraw(session);
}
