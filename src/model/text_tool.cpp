#include "model/text_tool.h"

#include "model/editor_state.h"
#include "model/history.h"
#include "model/screen_buffer.h"
#include "c64/typed_characters.h"
#include "platform/events.h"
#include "view/screen_view.h"

TextCursor textCursor = {-1, -1, -1, false};

bool textCursorPlaced() { return textCursor.column >= 0 && textCursor.row >= 0; }

void textToolClick(int32_t column, int32_t row) {
    if (!cellInGrid(column, row)) return;
    textCursor = {column, row, column, false};
    renderScreenView();
}

void dropTextCursor() { textCursor = {-1, -1, -1, false}; }

static void writeAtCursor(uint8_t code) {
    const int32_t cell = cellIndex(textCursor.column, textCursor.row);
    recordCellChange(cell);
    screen->codePlane[cell] = code;
    screen->colourPlane[cell] = uint8_t(editor.selectedColour);
}

// One cell on, from column 39 to column 0 of the next row; the last cell of the grid is as far as it goes.
static void advanceCursor() {
    if (textCursor.column < GridColumns - 1) {
        ++textCursor.column;
    } else if (textCursor.row < GridRows - 1) {
        textCursor.column = 0;
        ++textCursor.row;
    }
}

static bool moveCursor(int32_t dx, int32_t dy) {
    if (!cellInGrid(textCursor.column + dx, textCursor.row + dy)) return false;
    textCursor.column += dx;
    textCursor.row += dy;
    return true;
}

// Control+9 and Control+0 switch reverse; other Control chords type nothing. Answers whether the key was one.
static bool controlKey(int32_t key, int32_t modifiers) {
    if ((modifiers & ModifierControl) == 0 || (modifiers & ModifierAlt) != 0) return false;
    if (key == '9') textCursor.reverse = true;
    if (key == '0') textCursor.reverse = false;
    return true;
}

static bool editAtCursor(int32_t key, int32_t modifiers, int32_t character) {
    if (controlKey(key, modifiers)) return false;
    switch (key) {
        case KeyBackspace:
            if (textCursor.column == 0) return false;
            --textCursor.column;
            recordCellChange(cellIndex(textCursor.column, textCursor.row));
            screen->codePlane[cellIndex(textCursor.column, textCursor.row)] = BlankCode;
            return true;
        case KeyReturn:
            if (textCursor.row == GridRows - 1) return false;
            textCursor = {textCursor.clickColumn, textCursor.row + 1, textCursor.clickColumn, textCursor.reverse};
            return true;
        case KeyArrowLeft:
            return moveCursor(-1, 0);
        case KeyArrowRight:
            return moveCursor(1, 0);
        case KeyArrowUp:
            return moveCursor(0, -1);
        case KeyArrowDown:
            return moveCursor(0, 1);
        default:
            break;
    }
    const int32_t code = typedScreenCode(editor.charset, character);
    if (code < 0) return false;
    writeAtCursor(uint8_t(code | (textCursor.reverse ? 128 : 0)));
    advanceCursor();
    return true;
}

void textToolKey(int32_t key, int32_t modifiers, int32_t character) {
    if (!textCursorPlaced()) return;
    if (editAtCursor(key, modifiers, character)) renderScreenView();
}
