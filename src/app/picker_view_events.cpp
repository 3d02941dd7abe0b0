/*
 * Handles events of the picker canvas, storing the pointer's cell first on every event. A move
 * then shows the hovered screen code in the window title, a leave asks for the hover mark to be
 * covered, and a left click selects a code or a colour from the colour bar. Each visible change is
 * only requested, and drawPendingViews makes it after routing.
 */
#include "app/picker_view_events.h"

#include <string>

#include "app/editor_session.h"
#include "model/picker_order.h"
#include "platform/events.h"
#include "platform/window.h"
#include "view/picker_view.h"
#include "view/pointer_cell.h"
#include "view/title_text.h"

static void showHoveredCode() {
    const EditorState& editor = session.editor;
    // Wraps like the 32-bit two's-complement sum, so far-off positions cannot overflow.
    const int32_t hoverIndex = int32_t(16u * uint32_t(editor.pointerRow) + uint32_t(editor.pointerColumn));
    // The hover index counts 16 cells a row, so row 2, column 3 is index 35.
    setWindowTitle(TitleText + " char:" + std::to_string(pickerScreenCode(session, hoverIndex)));
    requestPickerViewDraw(session);
}

static void selectClickedCell() {
    EditorState& editor = session.editor;
    const int32_t column = editor.pointerColumn;
    const int32_t row = editor.pointerRow;
    // Clicks arrive only inside the picker; any other cell selects nothing, so both fields stay in range.
    if (column >= 0 && column < PickerColumns && row >= 0 && row <= ColourBarRow) {
        // On the colour bar row the column is the colour. Above it, the column plus PickerColumns
        // times the row is the selected index.
        if (row >= ColourBarRow)
            editor.selectedColour = column;
        else
            editor.selectedIndex = column + PickerColumns * row;
    }
    requestPickerViewDraw(session);
}

void handlePickerEvent() {
    const CanvasPoint pointer = eventPointerPosition(PickerCanvas);
    session.editor.pointerColumn = pointerCell(pointer.x);
    session.editor.pointerRow = pointerCell(pointer.y);
    const Event& event = currentEvent();
    // The pointer cell is stored before this test, so a stray event still updates it.
    if (event.kind != ViewEvent || event.view != PickerCanvas) return;
    switch (event.type) {
        case PointerLeave:
            session.pendingDraws.pickerHoverCover = true;
            break;
        case PointerMove:
            showHoveredCode();
            break;
        case LeftClick:
            selectClickedCell();
            break;
        case PointerEnter:
        case RightClick:
        case MiddleClick:
        case LeftPress:
        case KeyDown:
            break;
    }
}
