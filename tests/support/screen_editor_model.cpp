#include "support/screen_editor_model.h"

#include <cstddef>

namespace {

// Documented CHR$ codes of the screen editor (Commodore 64 Programmer's Reference Guide, appendix C).
constexpr uint8_t Return = 13, ShiftReturn = 141, Down = 17, Up = 145, Right = 29, Left = 157, Home = 19,
                  Clear = 147, Insert = 148, Delete = 20, RvsOn = 18, RvsOff = 146, Lower = 14, Upper = 142,
                  Quote = 34;

bool isColourCode(uint8_t c, uint8_t& colour) {
    const uint8_t codes[16] = {144, 5, 28, 159, 156, 30, 31, 158, 129, 149, 150, 151, 152, 153, 154, 155};
    for (uint8_t index = 0; index < 16; ++index)
        if (codes[index] == c) {
            colour = index;
            return true;
        }
    return false;
}

// Printable: 32..127 and 160..255; the rest are control codes.
bool printable(uint8_t c) { return (c >= 32 && c < 128) || c >= 160; }

// The screen code a printable character shows, by the documented ranges.
uint8_t screenCodeOf(uint8_t c) {
    if (c == 255) return 94;
    if (c < 64) return c;               // space, digits, punctuation
    if (c < 96) return c - 64;          // @, letters, [ £ ] arrows
    if (c < 128) return c - 32;         // shifted letters and graphics (same as 192..223)
    if (c < 192) return c - 64;         // Commodore-key graphics
    if (c < 224) return c - 128;
    return c - 128;                     // 224..254: as 160..190
}

ModelCell blank(const ScreenEditorModel& m) { return {32, m.colour}; }

int32_t topOfLine(const ScreenEditorModel& m, int32_t row) {
    while (!m.startsLine[row]) --row;
    return row;
}
int32_t rowsOfLine(const ScreenEditorModel& m, int32_t top) {
    int32_t rows = 1;
    while (top + rows < 25 && !m.startsLine[top + rows]) ++rows;
    return rows;
}

void scroll(ScreenEditorModel& m) {
    // The top logical line leaves whole.
    const int32_t gone = rowsOfLine(m, 0);
    for (int32_t row = 0; row < 25; ++row) {
        const int32_t from = row + gone;
        for (int32_t column = 0; column < 40; ++column) m.cells[row][column] = from < 25 ? m.cells[from][column] : blank(m);
        m.startsLine[row] = from < 25 ? m.startsLine[from] : true;
    }
    m.y -= gone;
    if (m.y < 0) m.y = 0;
    ++m.scrolls;
}

void down(ScreenEditorModel& m) {
    if (m.y == 24) scroll(m);
    m.y += 1;
}

// The logical line at `top`, one row long, takes the row below as its second half.
void growLine(ScreenEditorModel& m, int32_t& top) {
    if (top == 24) {
        const int32_t before = m.y;
        m.y = 24;
        scroll(m);
        const int32_t moved = 24 - m.y;
        top -= moved;
        m.y = before - moved;
    } else {
        for (int32_t row = 24; row > top + 1; --row) {
            for (int32_t column = 0; column < 40; ++column) m.cells[row][column] = m.cells[row - 1][column];
            m.startsLine[row] = m.startsLine[row - 1];
        }
        for (int32_t column = 0; column < 40; ++column) m.cells[top + 1][column] = blank(m);
    }
    m.startsLine[top + 1] = false;
}

void put(ScreenEditorModel& m, uint8_t code) {
    if (m.reverse) code |= 128;
    if (m.insertCount) --m.insertCount;
    m.cells[m.y][m.x] = {code, m.colour};
    if (++m.x < 40) return;
    m.x = 0;
    int32_t top = topOfLine(m, m.y);
    if (top == m.y && rowsOfLine(m, top) == 1) {
        growLine(m, top);
        m.y = top + 1;
    } else {
        down(m);
    }
}

// Cells of the cursor's logical line, in order, as pointers into the screen.
std::vector<ModelCell*> lineCells(ScreenEditorModel& m, int32_t& cursor) {
    const int32_t top = topOfLine(m, m.y);
    std::vector<ModelCell*> cells;
    for (int32_t row = top; row < top + rowsOfLine(m, top); ++row)
        for (int32_t column = 0; column < 40; ++column) cells.push_back(&m.cells[row][column]);
    cursor = (m.y - top) * 40 + m.x;
    return cells;
}

void left(ScreenEditorModel& m) {
    if (m.x) --m.x;
    else if (m.y) m.x = 39, --m.y;
}

void insert(ScreenEditorModel& m) {
    int32_t cursor;
    std::vector<ModelCell*> cells = lineCells(m, cursor);
    if (cells.back()->code != 32) {
        if (cells.size() == 80) return;
        int32_t top = topOfLine(m, m.y);
        growLine(m, top);
        cells = lineCells(m, cursor);
    }
    for (std::size_t index = cells.size() - 1; index > std::size_t(cursor); --index) *cells[index] = *cells[index - 1];
    *cells[cursor] = blank(m);
    ++m.insertCount;
}

void erase(ScreenEditorModel& m) {
    int32_t cursor;
    std::vector<ModelCell*> cells = lineCells(m, cursor);
    if (cursor > 0) {
        for (std::size_t index = cursor; index < cells.size(); ++index) *cells[index - 1] = *cells[index];
        *cells.back() = blank(m);
    }
    left(m);
}

}  // namespace

ScreenEditorModel modelScreen(uint8_t fillCode, uint8_t fillColour, uint8_t cursorColour) {
    ScreenEditorModel m;
    for (auto& row : m.cells)
        for (ModelCell& cell : row) cell = {fillCode, fillColour};
    for (bool& starts : m.startsLine) starts = true;
    m.colour = cursorColour;
    return m;
}

void modelPrint(ScreenEditorModel& m, uint8_t c) {
    if (c == Return || c == ShiftReturn) {
        const int32_t top = topOfLine(m, m.y);
        m.y = top + rowsOfLine(m, top) - 1;
        m.x = 0;
        down(m);
        m.reverse = m.quote = false;
        m.insertCount = 0;
        return;
    }
    if (printable(c)) {
        if (c == Quote) m.quote = !m.quote;
        put(m, screenCodeOf(c));
        return;
    }
    // In quote mode (but for delete) and after insert (but for another insert, which opens a further cell),
    // control codes show as reversed symbols.
    if ((m.insertCount && c != Insert) || (m.quote && c != Delete)) {
        put(m, uint8_t(128 | (c & 31) | (c >= 128 ? 64 : 0)));
        return;
    }
    uint8_t colour;
    if (isColourCode(c, colour)) {
        m.colour = colour;
        return;
    }
    switch (c) {
    case RvsOn: m.reverse = true; break;
    case RvsOff: m.reverse = false; break;
    case Down: down(m); break;
    case Up: if (m.y) --m.y; break;
    case Right: if (++m.x == 40) m.x = 0, down(m); break;
    case Left: left(m); break;
    case Home: m.x = m.y = 0; break;
    case Clear:
        for (auto& row : m.cells)
            for (ModelCell& cell : row) cell = blank(m);
        for (bool& starts : m.startsLine) starts = true;
        m.x = m.y = 0;
        break;
    case Insert: insert(m); break;
    case Delete: erase(m); break;
    case Lower: m.charset = 1; break;
    case Upper: m.charset = 0; break;
    default: break;
    }
}

void modelPrint(ScreenEditorModel& model, const std::vector<uint8_t>& stream) {
    for (uint8_t c : stream) modelPrint(model, c);
}
