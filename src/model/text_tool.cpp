/*
 * A click places the cursor, and key presses take effect only while it is on a grid cell.
 * editAtCursor first handles Control chords, then editing and arrow keys, then maps the typed
 * character to a screen code for the shown character set. Each write reports the cell to the
 * history first. Its result decides whether textToolKey redraws.
 */
#include "model/text_tool.h"

#include "c64/typed_characters.h"
#include "model/editing_session.h"
#include "model/history.h"
#include "platform/events.h"

bool textCursorPlaced(const TextCursor& cursor) { return cursor.column >= 0 && cursor.row >= 0; }

void textToolClick(EditingSession& session, int32_t column, int32_t row) {
    if (!cellInGrid(column, row)) return;
    // The click column is kept so that Return can come back to it.
    session.textCursor = {column, row, column, false};
    requestScreenViewDraw(session);
}

void dropTextCursor(EditingSession& session) { session.textCursor = TextCursor(); }

namespace {

void writeAtCursor(EditingSession& session, uint8_t code) {
    const int32_t cell = cellIndex(session.textCursor.column, session.textCursor.row);
    recordCellChange(session, cell);
    Screen& screen = shownScreen(session);
    screen.codes[size_t(cell)] = code;
    screen.colours[size_t(cell)] = uint8_t(session.editor.selectedColour);
}

// One cell on, from column 39 to column 0 of the next row; the last cell of the grid is as far as it goes.
void advanceCursor(TextCursor& cursor) {
    if (cursor.column < GridColumns - 1) {
        ++cursor.column;
    } else if (cursor.row < GridRows - 1) {
        cursor.column = 0;
        ++cursor.row;
    }
}

bool moveCursor(TextCursor& cursor, int32_t dx, int32_t dy) {
    if (!cellInGrid(cursor.column + dx, cursor.row + dy)) return false;
    cursor.column += dx;
    cursor.row += dy;
    return true;
}

// Control+9 and Control+0 switch reverse; other Control chords type nothing. Answers whether the key was one.
bool controlKey(TextCursor& cursor, int32_t key, int32_t modifiers) {
    // Control together with Alt is not taken as a chord, so such keys go on to the switch and
    // typing.
    if ((modifiers & ModifierControl) == 0 || (modifiers & ModifierAlt) != 0) return false;
    if (key == '9') cursor.reverse = true;
    if (key == '0') cursor.reverse = false;
    return true;
}

bool editAtCursor(EditingSession& session, int32_t key, int32_t modifiers, int32_t character) {
    TextCursor& cursor = session.textCursor;
    // A chord returns false, so no redraw follows, even when reverse was switched.
    if (controlKey(cursor, key, modifiers)) return false;
    switch (key) {
        case KeyBackspace:
            // Backspace at column 0 does nothing; it does not wrap back to the row above.
            if (cursor.column == 0) return false;
            --cursor.column;
            recordCellChange(session, cellIndex(cursor.column, cursor.row));
            shownScreen(session).codes[size_t(cellIndex(cursor.column, cursor.row))] = BlankCode;
            return true;
        case KeyReturn:
            // Return on the last row is ignored; otherwise the cursor moves to the click column of
            // the next row, keeping reverse.
            if (cursor.row == GridRows - 1) return false;
            cursor = {cursor.clickColumn, cursor.row + 1, cursor.clickColumn, cursor.reverse};
            return true;
        case KeyArrowLeft:
            // A move that would leave the grid returns false and leaves the cursor where it is.
            return moveCursor(cursor, -1, 0);
        case KeyArrowRight:
            return moveCursor(cursor, 1, 0);
        case KeyArrowUp:
            return moveCursor(cursor, 0, -1);
        case KeyArrowDown:
            return moveCursor(cursor, 0, 1);
        default:
            break;
    }
    const int32_t code = typedScreenCode(shownScreen(session).charset, character);
    // A negative result means the character has no screen code, so nothing is written.
    if (code < 0) return false;
    // Reverse sets bit 7: code 1 is written as 129.
    writeAtCursor(session, uint8_t(code | (cursor.reverse ? 128 : 0)));
    // At the grid's last cell the cursor stays put, so further typing overwrites that cell.
    advanceCursor(cursor);
    return true;
}

}  // namespace

void textToolKey(EditingSession& session, int32_t key, int32_t modifiers, int32_t character) {
    if (!textCursorPlaced(session.textCursor)) return;
    if (editAtCursor(session, key, modifiers, character)) requestScreenViewDraw(session);
}
