#include "model/cell_pick.h"

#include "model/editor_state.h"
#include "model/picker_order.h"
#include "model/screen_buffer.h"
#include "view/picker_view.h"

// Each set of the picker order is a permutation of 0..127, so exactly one index shows each code.
static int32_t pickerIndexOf(int32_t code) {
    for (int32_t index = 0; index < 128; ++index)
        if (pickerCodeIn(editor.charset, index) == (code & 127)) return index | (code & 128);
    return editor.selectedIndex;
}

void pickCell(int32_t column, int32_t row) {
    if (!cellInGrid(column, row)) return;
    const int32_t cell = cellIndex(column, row);
    editor.selectedIndex = pickerIndexOf(screen->codePlane[cell]);
    // A loaded file can bring colours above 15; the cell shows their low four bits.
    editor.selectedColour = screen->colourPlane[cell] & 15;
    renderPickerView();
}
