/*
 * Turns events of the screen canvas into edits. Each event first stores the pointer's cell, and
 * the brush's cell too unless the pointer is leaving, and then its type picks the action. While a
 * brush is out it takes the left and right clicks and stops the tools from acting. Otherwise the
 * tool dispatch handles moves and clicks. On each move, showScreenStatus writes the pointer cell
 * and its contents into the window title.
 */
#include "app/screen_view_events.h"

#include <string>

#include "app/editor_session.h"
#include "model/brush.h"
#include "model/cell_edits.h"
#include "model/cell_pick.h"
#include "model/selection.h"
#include "model/shifts.h"
#include "model/text_tool.h"
#include "model/tool_dispatch.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/window.h"
#include "view/pointer_cell.h"
#include "view/title_text.h"

void handleScreenViewEvent() {
    EditorState& editor = session.editor;
    const ViewEventData data = eventData(ScreenCanvas);
    editor.pointerColumn = pointerCell(data.pointerX);
    editor.pointerRow = pointerCell(data.pointerY);
    // On a leave the brush keeps its last cell and does not follow the pointer's leaving position.
    if (currentEvent().type != PointerLeave) {
        session.brush.column = editor.pointerColumn;
        session.brush.row = editor.pointerRow;
    }
    switch (currentEvent().type) {
        case KeyDown:
            // Insert and Delete shift at the pointer cell in every tool; the text tool takes the other keys.
            editKey(session, data.key, data.modifiers, editor.pointerColumn, editor.pointerRow);
            if (editor.toolMode == ToolText && data.key != KeyInsert && data.key != KeyDelete)
                textToolKey(session, data.key, data.modifiers, data.character);
            break;
        case PointerEnter:
            giveKeyboardFocus(ScreenCanvas);
            break;
        case PointerMove:
            showScreenStatus();
            // The brush follows the pointer in every tool; no tool acts while it is up.
            if (brushPresent(session))
                requestScreenViewDraw(session);
            else
                toolMove(session, editor.pointerColumn, editor.pointerRow, (data.buttons & ButtonLeft) != 0);
            break;
        case RightClick:
            // A right click first puts away a brush that is out, and only with no brush does it
            // erase the cell.
            if (brushPresent(session)) {
                putBrushAway(session);
                requestScreenViewDraw(session);
            } else {
                eraseCell(session, editor.pointerColumn, editor.pointerRow);
            }
            break;
        case LeftClick:
            if (brushPresent(session))
                stampBrush(session, editor.pointerColumn, editor.pointerRow);
            else if (!toolClick(session, editor.pointerColumn, editor.pointerRow))
                showMessage("Fill", "Cannot fill space!");
            break;
        case MiddleClick:
            pickCell(session, editor.pointerColumn, editor.pointerRow);
            break;
        case LeftPress:
            // A press starts a selection only in the select tool with no brush out, and the click
            // that ends it goes to toolClick.
            if (editor.toolMode == ToolSelect && !brushPresent(session))
                selectionPress(session, editor.pointerColumn, editor.pointerRow);
            break;
        case PointerLeave:
            break;
    }
}

void showScreenStatus() {
    const int32_t column = session.editor.pointerColumn;
    const int32_t row = session.editor.pointerRow;
    const Screen& screen = shownScreen(session);
    std::string title = TitleText + " x:" + std::to_string(column) + ",y:" + std::to_string(row);
    // Column 40 or row 25 is already outside the grid, so x:40 shows dashes.
    if (cellInGrid(column, row)) {
        const size_t cell = size_t(cellIndex(column, row));
        title += " char=" + std::to_string(screen.codes[cell]) + " col:" + std::to_string(screen.colours[cell]);
    } else {
        // Nothing is stored outside the grid.
        title += " char=- col:-";
    }
    setWindowTitle(title);
}
