#include "formats/seq_screen_editor.h"

#include <cstring>

#include "c64/petscii_tables.h"

namespace {

constexpr int32_t LastRow = GridRows - 1;
constexpr int32_t StripRows = 4096;
constexpr uint8_t NotBlank = 0xFF;

uint8_t* codesOf(SeqScreen& screen) { return screen.codes.data() + size_t(screen.top) * GridColumns; }
uint8_t* coloursOf(SeqScreen& screen) { return screen.colours.data() + size_t(screen.top) * GridColumns; }
uint8_t* continuesOf(SeqScreen& screen) { return screen.continuesAbove.data() + screen.top; }
uint8_t* blankInOf(SeqScreen& screen) { return screen.blankIn.data() + screen.top; }

// A row is cleared by marking it; its cells are written when a code reads or writes them.
void clearRow(SeqScreen& screen, int32_t row) { blankInOf(screen)[row] = uint8_t(screen.colour); }

void fillRow(SeqScreen& screen, int32_t row) {
    uint8_t& blankIn = blankInOf(screen)[row];
    if (blankIn == NotBlank) return;
    std::memset(codesOf(screen) + cellIndex(0, row), BlankCode, GridColumns);
    std::memset(coloursOf(screen) + cellIndex(0, row), blankIn, GridColumns);
    blankIn = NotBlank;
}

void fillRows(SeqScreen& screen) {
    for (int32_t row = 0; row < GridRows; ++row) fillRow(screen, row);
}

void clearScreen(SeqScreen& screen) {
    screen.top = 0;
    for (int32_t row = 0; row < GridRows; ++row) clearRow(screen, row);
    std::memset(continuesOf(screen), 0, GridRows);
    screen.column = screen.row = 0;
}

// Everything moves up a row; while the top row continues a line that left the screen, again. Works on
// local copies: the byte stores would otherwise make the compiler reload every field after each.
void scrollUp(SeqScreen& screen) {
    ++screen.scrolls;
    int32_t top = screen.top, row = screen.row;
    uint8_t* const continues = screen.continuesAbove.data();
    uint8_t* const blankIn = screen.blankIn.data();
    const uint8_t colour = uint8_t(screen.colour);
    do {
        if (top + GridRows == StripRows) {
            std::memmove(screen.codes.data(), screen.codes.data() + size_t(top) * GridColumns, CellCount);
            std::memmove(screen.colours.data(), screen.colours.data() + size_t(top) * GridColumns, CellCount);
            std::memmove(continues, continues + top, GridRows);
            std::memmove(blankIn, blankIn + top, GridRows);
            top = 0;
        }
        ++top;
        continues[top + LastRow] = false;
        blankIn[top + LastRow] = colour;
        --row;
    } while (continues[top]);
    screen.top = top;
    screen.row = row < 0 ? 0 : row;
}

// The cursor to the next row, scrolling at the bottom.
void nextRow(SeqScreen& screen) {
    if (screen.row == LastRow) scrollUp(screen);
    ++screen.row;
}

int32_t lineStart(SeqScreen& screen, int32_t row) { return continuesOf(screen)[row] ? row - 1 : row; }
int32_t lineRows(SeqScreen& screen, int32_t start) { return start < LastRow && continuesOf(screen)[start + 1] ? 2 : 1; }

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
        fillRows(screen);
        const int32_t below = start + 1;
        const int32_t moved = LastRow - below;
        std::memmove(codesOf(screen) + cellIndex(0, below + 1), codesOf(screen) + cellIndex(0, below), moved * GridColumns);
        std::memmove(coloursOf(screen) + cellIndex(0, below + 1), coloursOf(screen) + cellIndex(0, below),
                     moved * GridColumns);
        std::memmove(continuesOf(screen) + below + 1, continuesOf(screen) + below, size_t(moved));
        clearRow(screen, below);
    }
    continuesOf(screen)[start + 1] = true;
    return start;
}

void advanceCursor(SeqScreen& screen) {
    const bool lastCell = screen.row == LastRow && screen.column == GridColumns - 1;
    if (lastCell && screen.reading.noScroll) return;
    if (++screen.column < GridColumns) return;
    screen.column = 0;
    const int64_t scrollsBefore = screen.scrolls;
    const int32_t start = lineStart(screen, screen.row);
    if (start == screen.row && lineRows(screen, start) == 1) {
        extendLine(screen, start);
        ++screen.row;
    } else {
        nextRow(screen);
    }
    if (lastCell && screen.scrolls != scrollsBefore) ++screen.lastCellScrolls;
}

void display(SeqScreen& screen, uint8_t screenCode) {
    if (screen.reverse) screenCode |= 0x80;
    if (screen.insertsPending > 0) --screen.insertsPending;
    fillRow(screen, screen.row);
    const int32_t cell = cellIndex(screen.column, screen.row);
    codesOf(screen)[cell] = screenCode;
    coloursOf(screen)[cell] = uint8_t(screen.colour);
    advanceCursor(screen);
}

// A control code in quote mode or after insert shows as its reversed symbol.
uint8_t symbolOf(uint8_t code) { return uint8_t(0x80 | (code < 0x80 ? code : code - 0x40)); }

void insertSpace(SeqScreen& screen) {
    fillRows(screen);
    int32_t start = lineStart(screen, screen.row);
    int32_t length = lineRows(screen, start) * GridColumns;
    if (codesOf(screen)[cellIndex(GridColumns - 1, start + length / GridColumns - 1)] != BlankCode) {
        if (length == 2 * GridColumns) return;  // a full line takes no more
        start = extendLine(screen, start);
        fillRows(screen);
        length = 2 * GridColumns;
    }
    const int32_t first = cellIndex(0, start), at = cellIndex(screen.column, screen.row);
    std::memmove(codesOf(screen) + at + 1, codesOf(screen) + at, size_t(first + length - 1 - at));
    std::memmove(coloursOf(screen) + at + 1, coloursOf(screen) + at, size_t(first + length - 1 - at));
    codesOf(screen)[at] = BlankCode;
    coloursOf(screen)[at] = uint8_t(screen.colour);
    if (!screen.reading.terminal) ++screen.insertsPending;
}

void cursorLeft(SeqScreen& screen) {
    if (screen.column > 0) --screen.column;
    else if (screen.row > 0) screen.column = GridColumns - 1, --screen.row;
}

void deleteLeft(SeqScreen& screen) {
    fillRows(screen);
    const int32_t start = lineStart(screen, screen.row);
    const int32_t first = cellIndex(0, start), at = cellIndex(screen.column, screen.row);
    if (at == first) {
        cursorLeft(screen);
        return;
    }
    const int32_t last = first + lineRows(screen, start) * GridColumns - 1;
    std::memmove(codesOf(screen) + at - 1, codesOf(screen) + at, size_t(last - at + 1));
    std::memmove(coloursOf(screen) + at - 1, coloursOf(screen) + at, size_t(last - at + 1));
    codesOf(screen)[last] = BlankCode;
    coloursOf(screen)[last] = uint8_t(screen.colour);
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

bool movesTheCursor(uint8_t code) {
    return code == PetsciiCursorDown || code == PetsciiCursorUp || code == PetsciiCursorRight ||
           code == PetsciiCursorLeft || code == PetsciiHome || code == PetsciiClear;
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
    case PetsciiClear: clearScreen(screen); break;
    case PetsciiInsert: insertSpace(screen); break;
    case PetsciiDelete: deleteLeft(screen); break;
    case PetsciiLowerCase:
        screen.charsetSelected = CharsetLower;
        ++screen.lowerCaseCodes;
        break;
    case PetsciiUpperCase:
        screen.charsetSelected = CharsetUpper;
        ++screen.upperCaseCodes;
        break;
    default: break;  // the other control codes (case lock, function keys, ...) change nothing on screen
    }
}

}  // namespace

SeqScreen clearedSeqScreen(int32_t colour, SeqReading reading) {
    SeqScreen screen{};
    screen.codes.resize(size_t(StripRows) * GridColumns);
    screen.colours.resize(size_t(StripRows) * GridColumns);
    screen.continuesAbove.resize(StripRows);
    screen.blankIn.resize(StripRows, NotBlank);
    screen.colour = colour;
    clearScreen(screen);
    screen.charsetSelected = -1;
    screen.reading = reading;
    return screen;
}

void printSeqCode(SeqScreen& screen, uint8_t code) {
    if (code == PetsciiReturn || code == PetsciiShiftReturn) {
        carriageReturn(screen);
        return;
    }
    const uint8_t screenCode = ScreenCodeOfPetscii[code];
    if (screenCode != NoScreenCode) {
        if (code == PetsciiQuote && !screen.reading.terminal) screen.quoteMode = !screen.quoteMode;
        display(screen, screenCode);
        return;
    }
    // Quote mode shows every control code but delete as a symbol; after an insert, every one but another
    // insert, which opens a further cell.
    const bool symbol =
        (screen.insertsPending > 0 && code != PetsciiInsert) || (screen.quoteMode && code != PetsciiDelete);
    if (!symbol) {
        act(screen, code);
        return;
    }
    if (screen.quoteMode && (colourOfPetscii(code) >= 0 || movesTheCursor(code))) screen.quotedControls = true;
    display(screen, symbolOf(code));
}

void readSeqScreen(SeqScreen& screen, uint8_t* codes, uint8_t* colours) {
    fillRows(screen);
    std::memcpy(codes, codesOf(screen), CellCount);
    std::memcpy(colours, coloursOf(screen), CellCount);
}
