#include "view/screen_view.h"

#include <algorithm>

#include <cstring>

#include "c64/glyph_cells.h"
#include "c64/picture_drawing.h"
#include "model/editing_session.h"
#include "model/line_steps.h"
#include "model/picker_order.h"
#include "platform/canvas.h"
#include "platform/canvas_drawing.h"
#include "platform/events.h"
#include "view/palette.h"
#include "view/pointer_cell.h"

namespace {

// Dotted lines run along x = 16j and y = 16j for j below GridLineCount, dots at every even t up to GridDotEnd.
constexpr int32_t GridLineCount = 40;
constexpr int32_t GridDotEnd = 640;

void drawGridDots() {
    const CanvasDrawing& d = currentDrawing;
    const uint32_t grey = ColourGrey | OpaquePixel;
    const int32_t lastX = std::min(GridDotEnd, d.width - 1);
    const int32_t lastY = std::min(GridDotEnd, d.height - 1);
    for (int32_t j = 0; j < GridLineCount && 16 * j <= lastY; ++j) {
        uint32_t* row = d.pixels + int64_t(16 * j) * d.stride;
        for (int32_t x = 0; x <= lastX; x += 2) row[x] = grey;
    }
    for (int32_t y = 0; y <= lastY; y += 2) {
        uint32_t* row = d.pixels + int64_t(y) * d.stride;
        for (int32_t j = 0; j < GridLineCount && 16 * j <= lastX; ++j) row[16 * j] = grey;
    }
}

// The text cursor's cell in its reverse form: the glyph set's codes 128..255 are 0..127 inverted.
void drawTextCursor(const EditingSession& session) {
    const TextCursor& cursor = session.textCursor;
    if (session.editor.toolMode != ToolText || !textCursorPlaced(cursor)) return;
    const Screen& screen = shownScreen(session);
    const size_t cell = size_t(cellIndex(cursor.column, cursor.row));
    const uint8_t code = screen.codes[cell] ^ 128;
    const uint32_t foreground = session.palette[screen.colours[cell] & 15];
    CanvasDrawing target = currentDrawing;
    if (16 * cursor.row + 16 > target.height || 16 * cursor.column + 16 > target.width) return;
    target.pixels += int64_t(16 * cursor.row) * target.stride + 16 * cursor.column;
    target.width = 16;
    target.height = 16;
    drawGlyphCellsOn(target, session.glyphSet, &code, &foreground, session.palette[screen.background & 15], 1, 1, 2);
}

// Dashes of 4 pixels, black and white in turn, so the selection never looks like the red pointer outline.
constexpr int32_t DashLength = 4;

uint32_t dashColour(int32_t t) { return ((t / DashLength) % 2 == 0 ? ColourBlack : ColourWhite) | OpaquePixel; }

void drawSelectionOutline(const Selection& selection) {
    if (!selection.present) return;
    const CanvasDrawing& d = currentDrawing;
    const int32_t x0 = 16 * selection.left;
    const int32_t y0 = 16 * selection.top;
    const int32_t x1 = std::min(16 * selection.right + 15, d.width - 1);
    const int32_t y1 = std::min(16 * selection.bottom + 15, d.height - 1);
    for (int32_t x = x0; x <= x1; ++x) {
        d.pixels[int64_t(y0) * d.stride + x] = dashColour(x);
        d.pixels[int64_t(y1) * d.stride + x] = dashColour(x);
    }
    for (int32_t y = y0; y <= y1; ++y) {
        d.pixels[int64_t(y) * d.stride + x0] = dashColour(y);
        d.pixels[int64_t(y) * d.stride + x1] = dashColour(y);
    }
}

// The pending line as the line tool will plot it, from the pointer cell to the anchor, clipped to the grid.
void layLinePreview(const EditingSession& session, uint8_t* codes, uint8_t* colours) {
    const EditorState& editor = session.editor;
    const uint8_t code = uint8_t(pickerScreenCode(session, editor.selectedIndex));
    const uint8_t colour = uint8_t(editor.selectedColour);
    stepLine(int16_t(session.pendingDraws.previewColumn), int16_t(session.pendingDraws.previewRow),
             int16_t(editor.anchorColumn), int16_t(editor.anchorRow), [&](int32_t column, int32_t row) {
                 if (!cellInGrid(column, row)) return;
                 codes[cellIndex(column, row)] = code;
                 colours[cellIndex(column, row)] = colour;
             });
}

}  // namespace

void renderScreenView(const EditingSession& session) {
    if (!beginDrawing(ScreenCanvas)) return;
    const CanvasPoint pointer = eventPointerPosition(ScreenCanvas);
    const Screen& screen = shownScreen(session);
    const uint8_t background = uint8_t(screen.background);
    if (session.pendingDraws.linePreview || brushPresent(session)) {
        // What lies over the picture replaces the cells it covers before drawing, so it costs no second pass
        // over the pixels, and the picture itself is never written to show it.
        uint8_t codes[CellCount], colours[CellCount];
        std::memcpy(codes, screen.codes.data(), CellCount);
        std::memcpy(colours, screen.colours.data(), CellCount);
        if (session.pendingDraws.linePreview) layLinePreview(session, codes, colours);
        composeBrushOver(session.brush, session.brush.column, session.brush.row, codes, colours);
        drawPictureCells(currentDrawing, session.glyphSet, session.palette, codes, colours, background, 2);
    } else {
        drawPictureCells(currentDrawing, session.glyphSet, session.palette, screen.codes.data(), screen.colours.data(),
                         background, 2);
    }
    drawTextCursor(session);
    drawGridDots();
    drawSelectionOutline(session.selection);
    // The pointer cell is not limited to the picture; the outline clips at the image's edges.
    setOutlineMode();
    drawRect(16 * pointerCell(pointer.x), 16 * pointerCell(pointer.y), 16, 16, ColourRed);
    endDrawing();
}
