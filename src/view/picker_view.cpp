#include "view/picker_view.h"

#include "model/editing_session.h"
#include "model/picker_order.h"
#include "platform/canvas.h"
#include "platform/canvas_drawing.h"
#include "platform/events.h"
#include "view/glyph_set_cells.h"
#include "view/palette.h"
#include "view/pointer_cell.h"

namespace {

// The picker's own glyph colours, light blue on blue, whatever the picture's background.
constexpr int32_t PickerForeground = 14;
constexpr int32_t PickerBackground = 6;

void drawSelectionMark(const EditingSession& session) {
    const int32_t index = session.editor.selectedIndex;
    drawRect(16 * (index & 15), index & 240, 16, 16, ColourRed);
}

}  // namespace

void coverPickerHoverMark(const EditingSession& session) {
    if (!beginDrawing(PickerCanvas)) return;
    setOutlineMode();
    drawRect(16 * session.lastHoverColumn, 16 * session.lastHoverRow, 16, 16, ColourBlack);
    drawSelectionMark(session);
    endDrawing();
}

void renderPickerView(EditingSession& session) {
    if (!beginDrawing(PickerCanvas)) return;
    const uint32_t* palette = session.palette;
    uint8_t codes[PickerColumns * PickerGlyphRows];
    uint32_t foregrounds[PickerColumns * PickerGlyphRows];
    for (int32_t p = 0; p < PickerColumns * PickerGlyphRows; ++p) {
        codes[p] = uint8_t(pickerScreenCode(session, p));
        foregrounds[p] = palette[PickerForeground];
    }
    drawGlyphCells(session, codes, foregrounds, palette[PickerBackground], PickerColumns, PickerGlyphRows);
    for (int32_t n = 0; n < 16; ++n) drawRect(16 * n, 16 * ColourBarRow, 16, 16, palette[n]);
    for (int32_t n = 0; n < 16; ++n) {
        drawPixelLine(16 * n, 0, 16 * n, 255, ColourBlack);
        drawPixelLine(0, 16 * n, 255, 16 * n, ColourBlack);
    }
    const int32_t colour = session.editor.selectedColour;
    drawRect(16 * colour + 4, 16 * ColourBarRow + 4, 8, 8, inverseColour(palette[colour & 15]));
    setOutlineMode();
    drawSelectionMark(session);
    const CanvasPoint pointer = eventPointerPosition(PickerCanvas);
    const int32_t column = pointerCell(pointer.x);
    const int32_t row = pointerCell(pointer.y);
    drawRect(16 * column, 16 * row, 16, 16, ColourGreen);
    session.lastHoverColumn = column;
    session.lastHoverRow = row;
    endDrawing();
}
