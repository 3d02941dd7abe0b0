#include "formats/seq_screen_editor.h"

#include <cstring>

#include "c64/petscii_tables.h"

namespace {

constexpr int32_t LastRow = GridRows - 1;

void clearRow(SeqScreen& screen, int32_t row) {
    std::memset(screen.codes + cellIndex(0, row), BlankCode, GridColumns);
    std::memset(screen.colours + cellIndex(0, row), uint8_t(screen.colour), GridColumns);
}

// Everything moves up a row; while the top row continues a line that left the screen, again.
void scrollUp(SeqScreen& screen) {
    do {
        std::memmove(screen.codes, screen.codes + GridColumns, CellCount - GridColumns);
        std::memmove(screen.colours, screen.colours + GridColumns, CellCount - GridColumns);
        std::memmove(screen.continuesAbove, screen.continuesAbove + 1, LastRow * sizeof(bool));
        screen.continuesAbove[LastRow] = false;
        clearRow(screen, LastRow);
        --screen.row;
    } while (screen.continuesAbove[0]);
    if (screen.row < 0) screen.row = 0;
}

// The cursor to the next row, scrolling at the bottom.
void nextRow(SeqScreen& screen) {
    if (screen.row == LastRow) scrollUp(screen);
    ++screen.row;
}

int32_t lineStart(const SeqScreen& screen, int32_t row) { return screen.continuesAbove[row] ? row - 1 : row; }
int32_t lineRows(const SeqScreen& screen, int32_t start) {
    return start < LastRow && screen.continuesAbove[start + 1] ? 2 : 1;
}

// A one-row logical line grows into the row below: a blank row is opened under it (the rows below move
// down), or at the bottom the screen scrolls up first. Returns the line's start row afterwards.
int32_t extendLine(SeqScreen& screen, int32_t start) {
    if (start == LastRow) {
        const int32_t cursorRow = screen.row;
        screen.row = start;
        scrollUp(screen);
        start = screen.row;
        screen.row = cursorRow - (LastRow - start);
    } else {
        const int32_t below = start + 1;
        const int32_t moved = LastRow - below;
        std::memmove(screen.codes + cellIndex(0, below + 1), screen.codes + cellIndex(0, below), moved * GridColumns);
        std::memmove(screen.colours + cellIndex(0, below + 1), screen.colours + cellIndex(0, below), moved * GridColumns);
        std::memmove(screen.continuesAbove + below + 1, screen.continuesAbove + below, moved * sizeof(bool));
        clearRow(screen, below);
    }
    screen.continuesAbove[start + 1] = true;
    return start;
}

void advanceCursor(SeqScreen& screen) {
    if (++screen.column < GridColumns) return;
    screen.column = 0;
    const int32_t start = lineStart(screen, screen.row);
    if (start == screen.row && lineRows(screen, start) == 1) {
        extendLine(screen, start);
        ++screen.row;
    } else {
        nextRow(screen);
    }
}

void display(SeqScreen& screen, uint8_t screenCode) {
    if (screen.reverse) screenCode |= 0x80;
    if (screen.insertsPending > 0) --screen.insertsPending;
    const int32_t cell = cellIndex(screen.column, screen.row);
    screen.codes[cell] = screenCode;
    screen.colours[cell] = uint8_t(screen.colour);
    advanceCursor(screen);
}

// A control code in quote mode or after insert shows as its reversed symbol.
uint8_t symbolOf(uint8_t code) { return uint8_t(0x80 | (code < 0x80 ? code : code - 0x40)); }

void insertSpace(SeqScreen& screen) {
    int32_t start = lineStart(screen, screen.row);
    int32_t length = lineRows(screen, start) * GridColumns;
    if (screen.codes[cellIndex(GridColumns - 1, start + length / GridColumns - 1)] != BlankCode) {
        if (length == 2 * GridColumns) return;  // a full line takes no more
        const int32_t newStart = extendLine(screen, start);
        start = newStart;
        length = 2 * GridColumns;
    }
    const int32_t first = cellIndex(0, start), at = cellIndex(screen.column, screen.row);
    std::memmove(screen.codes + at + 1, screen.codes + at, size_t(first + length - 1 - at));
    std::memmove(screen.colours + at + 1, screen.colours + at, size_t(first + length - 1 - at));
    screen.codes[at] = BlankCode;
    screen.colours[at] = uint8_t(screen.colour);
    ++screen.insertsPending;
}

void cursorLeft(SeqScreen& screen) {
    if (screen.column > 0) --screen.column;
    else if (screen.row > 0) screen.column = GridColumns - 1, --screen.row;
}

void deleteLeft(SeqScreen& screen) {
    const int32_t start = lineStart(screen, screen.row);
    const int32_t first = cellIndex(0, start), at = cellIndex(screen.column, screen.row);
    if (at == first) {
        cursorLeft(screen);
        return;
    }
    const int32_t last = first + lineRows(screen, start) * GridColumns - 1;
    std::memmove(screen.codes + at - 1, screen.codes + at, size_t(last - at + 1));
    std::memmove(screen.colours + at - 1, screen.colours + at, size_t(last - at + 1));
    screen.codes[last] = BlankCode;
    screen.colours[last] = uint8_t(screen.colour);
    cursorLeft(screen);
}

void carriageReturn(SeqScreen& screen) {
    const int32_t start = lineStart(screen, screen.row);
    screen.row = start + lineRows(screen, start) - 1;
    screen.column = 0;
    nextRow(screen);
    screen.reverse = screen.quoteMode = false;
    screen.insertsPending = 0;
}

void act(SeqScreen& screen, uint8_t code) {
    const int32_t colour = colourOfPetscii(code);
    if (colour >= 0) {
        screen.colour = colour;
        return;
    }
    switch (code) {
    case PetsciiReverseOn: screen.reverse = true; break;
    case PetsciiReverseOff: screen.reverse = false; break;
    case PetsciiCursorDown: nextRow(screen); break;
    case PetsciiCursorUp: if (screen.row > 0) --screen.row; break;
    case PetsciiCursorRight:
        if (++screen.column == GridColumns) screen.column = 0, nextRow(screen);
        break;
    case PetsciiCursorLeft: cursorLeft(screen); break;
    case PetsciiHome: screen.column = screen.row = 0; break;
    case PetsciiClear: {
        const SeqScreen before = screen;
        screen = clearedSeqScreen(before.colour);
        screen.reverse = before.reverse;
        screen.charsetSelected = before.charsetSelected;
        break;
    }
    case PetsciiInsert: insertSpace(screen); break;
    case PetsciiDelete: deleteLeft(screen); break;
    case PetsciiLowerCase: screen.charsetSelected = CharsetLower; break;
    case PetsciiUpperCase: screen.charsetSelected = CharsetUpper; break;
    default: break;  // the other control codes (case lock, function keys, ...) change nothing on screen
    }
}

}  // namespace

SeqScreen clearedSeqScreen(int32_t colour) {
    SeqScreen screen{};
    screen.colour = colour;
    for (int32_t row = 0; row < GridRows; ++row) clearRow(screen, row);
    screen.charsetSelected = -1;
    return screen;
}

void printSeqCode(SeqScreen& screen, uint8_t code) {
    if (code == PetsciiReturn || code == PetsciiShiftReturn) {
        carriageReturn(screen);
        return;
    }
    const uint8_t screenCode = ScreenCodeOfPetscii[code];
    if (screenCode != NoScreenCode) {
        if (code == PetsciiQuote) screen.quoteMode = !screen.quoteMode;
        display(screen, screenCode);
    } else if (screen.insertsPending > 0 || (screen.quoteMode && code != PetsciiDelete)) {
        display(screen, symbolOf(code));
    } else {
        act(screen, code);
    }
}
