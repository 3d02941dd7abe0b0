#include "model/line_tool.h"

#include "model/cell_edits.h"
#include "model/editing_session.h"

void lineToolClick(EditingSession& session, int32_t column, int32_t row) {
    EditorState& editor = session.editor;
    if (editor.anchorColumn == -1 && editor.anchorRow == -1) {
        // Clicks arrive inside the view, so a cell left of or above it cannot become an anchor.
        if (column < 0 || row < 0) return;
        editor.anchorColumn = column;
        editor.anchorRow = row;
        return;
    }
    // From the clicked cell to the anchor: a slanted line's cells depend on where the stepping starts.
    drawLine(session, static_cast<int16_t>(column), static_cast<int16_t>(row),
             static_cast<int16_t>(editor.anchorColumn), static_cast<int16_t>(editor.anchorRow));
    editor.anchorColumn = -1;
    editor.anchorRow = -1;
    requestScreenViewDraw(session);
}

void previewLine(EditingSession& session, int32_t column, int32_t row) {
    session.pendingDraws.linePreview = true;
    session.pendingDraws.previewColumn = column;
    session.pendingDraws.previewRow = row;
    requestScreenViewDraw(session);
}

void drawLine(EditingSession& session, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    stepLine(x1, y1, x2, y2, [&](int32_t column, int32_t row) { plotCell(session, column, row); });
}
