#include "app/screen_view_events.h"

#include <string>

#include "model/brush.h"
#include "model/cell_edits.h"
#include "model/cell_pick.h"
#include "model/editor_state.h"
#include "model/screen_buffer.h"
#include "model/selection.h"
#include "model/shifts.h"
#include "model/text_tool.h"
#include "model/tool_dispatch.h"
#include "platform/events.h"
#include "platform/window.h"
#include "view/pointer_cell.h"
#include "view/screen_view.h"
#include "view/title_text.h"

void handleScreenViewEvent() {
    const ViewEventData data = eventData(ScreenCanvas);
    editor.pointerColumn = pointerCell(data.pointerX);
    editor.pointerRow = pointerCell(data.pointerY);
    if (currentEvent().type != PointerLeave) {
        brushColumn = editor.pointerColumn;
        brushRow = editor.pointerRow;
    }
    switch (currentEvent().type) {
        case KeyDown:
            // Insert and Delete shift at the pointer cell in every tool; the text tool takes the other keys.
            editKey(data.key, data.modifiers, editor.pointerColumn, editor.pointerRow);
            if (editor.toolMode == ToolText && data.key != KeyInsert && data.key != KeyDelete)
                textToolKey(data.key, data.modifiers, data.character);
            break;
        case PointerEnter:
            giveKeyboardFocus(ScreenCanvas);
            break;
        case PointerMove:
            showScreenStatus();
            // The brush follows the pointer in every tool; no tool acts while it is up.
            if (brushPresent())
                renderScreenView();
            else
                toolMove(editor.pointerColumn, editor.pointerRow, (data.buttons & ButtonLeft) != 0);
            break;
        case RightClick:
            if (brushPresent()) {
                putBrushAway();
                renderScreenView();
            } else {
                eraseCell(editor.pointerColumn, editor.pointerRow);
            }
            break;
        case LeftClick:
            if (brushPresent())
                stampBrush(editor.pointerColumn, editor.pointerRow);
            else
                toolClick(editor.pointerColumn, editor.pointerRow);
            break;
        case MiddleClick:
            pickCell(editor.pointerColumn, editor.pointerRow);
            break;
        case LeftPress:
            if (editor.toolMode == ToolSelect && !brushPresent())
                selectionPress(editor.pointerColumn, editor.pointerRow);
            break;
        case PointerLeave:
            break;
    }
}

void showScreenStatus() {
    const int32_t column = editor.pointerColumn;
    const int32_t row = editor.pointerRow;
    std::string title = TitleText + " x:" + std::to_string(column) + ",y:" + std::to_string(row);
    if (cellInGrid(column, row)) {
        const int32_t cell = cellIndex(column, row);
        title += " char=" + std::to_string(screen->codePlane[cell]) + " col:" + std::to_string(screen->colourPlane[cell]);
    } else {
        // Nothing is stored outside the grid.
        title += " char=- col:-";
    }
    setWindowTitle(title);
}
