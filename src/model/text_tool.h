// The text tool: a cursor placed by a click, typed characters written at it in the selected colour.
#pragma once
#include <cstdint>

struct EditingSession;

struct TextCursor {
    int32_t column = -1;       // -1, -1: no cursor
    int32_t row = -1;
    int32_t clickColumn = -1;  // where the last click placed it: Return goes back to this column
    bool reverse = false;      // Control+9 on, Control+0 off: 128 is added to each typed code
};

bool textCursorPlaced(const TextCursor& cursor);
// Places the cursor on a grid cell (reverse off) and redraws; a cell outside the grid is ignored.
void textToolClick(EditingSession& session, int32_t column, int32_t row);
// A key of the screen view while the text tool is active: `character` is the typed Unicode character, 0 for
// none. Writes or moves the cursor and redraws once; keys that do neither change nothing.
void textToolKey(EditingSession& session, int32_t key, int32_t modifiers, int32_t character);
// Another tool is chosen: the cursor goes and is no longer drawn. No redraw.
void dropTextCursor(EditingSession& session);
