#include "model/cell_pick.h"

#include "model/editing_session.h"
#include "model/picker_order.h"

// Each set of the picker order is a permutation of 0..127, so exactly one index shows each code.
static int32_t pickerIndexOf(const EditingSession& session, int32_t code) {
    for (int32_t index = 0; index < 128; ++index)
        if (pickerCodeIn(shownScreen(session).charset, index) == (code & 127)) return index | (code & 128);
    return session.editor.selectedIndex;
}

void pickCell(EditingSession& session, int32_t column, int32_t row) {
    if (!cellInGrid(column, row)) return;
    const Screen& screen = shownScreen(session);
    const size_t cell = size_t(cellIndex(column, row));
    session.editor.selectedIndex = pickerIndexOf(session, screen.codes[cell]);
    // A loaded file can bring colours above 15; the cell shows their low four bits.
    session.editor.selectedColour = screen.colours[cell] & 15;
    requestPickerViewDraw(session);
}
