#include "model/tool_dispatch.h"

#include "model/cell_edits.h"
#include "model/editing_session.h"
#include "model/fill_tool.h"
#include "model/line_tool.h"
#include "model/selection.h"
#include "model/text_tool.h"

bool toolClick(EditingSession& session, int32_t column, int32_t row) {
    switch (session.editor.toolMode) {
        case ToolPen:
            plotCell(session, column, row);
            requestScreenViewDraw(session);
            break;
        case ToolLine:
            lineToolClick(session, column, row);
            break;
        case ToolFill:
            return fillToolClick(session, column, row);
        case ToolText:
            textToolClick(session, column, row);
            break;
        case ToolSelect:
            selectionRelease(session, column, row);
            break;
    }
    return true;
}

void toolMove(EditingSession& session, int32_t column, int32_t row, bool leftButtonHeld) {
    switch (session.editor.toolMode) {
        case ToolPen:
            if (leftButtonHeld) plotCell(session, column, row);
            requestScreenViewDraw(session);
            break;
        case ToolLine:
            if (session.editor.anchorColumn != -1 && session.editor.anchorRow != -1)
                previewLine(session, column, row);
            else
                requestScreenViewDraw(session);
            break;
        case ToolSelect:
            if (leftButtonHeld) selectionDrag(session, column, row);
            requestScreenViewDraw(session);
            break;
        case ToolFill:
        case ToolText:
            requestScreenViewDraw(session);
            break;
    }
}
