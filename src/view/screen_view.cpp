#include "view/screen_view.h"

#include <algorithm>

#include "model/brush.h"
#include "model/editor_state.h"
#include "model/screen_buffer.h"
#include "model/selection.h"
#include "model/text_tool.h"
#include "c64/glyph_cells.h"
#include "platform/canvas.h"
#include "platform/canvas_drawing.h"
#include "platform/events.h"
#include "view/glyph_set.h"
#include "view/palette.h"
#include "c64/picture_drawing.h"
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
void drawTextCursor() {
    if (editor.toolMode != ToolText || !textCursorPlaced()) return;
    const int32_t cell = cellIndex(textCursor.column, textCursor.row);
    const uint8_t code = screen->codePlane[cell] ^ 128;
    const uint32_t foreground = Palette[screen->colourPlane[cell] & 15];
    CanvasDrawing target = currentDrawing;
    if (16 * textCursor.row + 16 > target.height || 16 * textCursor.column + 16 > target.width) return;
    target.pixels += int64_t(16 * textCursor.row) * target.stride + 16 * textCursor.column;
    target.width = 16;
    target.height = 16;
    drawGlyphCellsOn(target, GlyphSet, &code, &foreground, Palette[editor.backgroundColour & 15], 1, 1, 2);
}

// Dashes of 4 pixels, black and white in turn, so the selection never looks like the red pointer outline.
constexpr int32_t DashLength = 4;

uint32_t dashColour(int32_t t) { return ((t / DashLength) % 2 == 0 ? ColourBlack : ColourWhite) | OpaquePixel; }

void drawSelectionOutline() {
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

}  // namespace

void renderScreenView() {
    if (!beginDrawing(ScreenCanvas)) return;
    const CanvasPoint pointer = eventPointerPosition(ScreenCanvas);
    if (brushPresent()) {
        // The brush replaces the cells it covers before drawing, so it costs no second pass over the pixels.
        uint8_t codes[CellCount], colours[CellCount];
        composeBrushOver(screen->codePlane, screen->colourPlane, brushColumn, brushRow, codes, colours);
        drawPictureCells(currentDrawing, GlyphSet, Palette, codes, colours, uint8_t(editor.backgroundColour), 2);
    } else {
        drawPictureCells(currentDrawing, GlyphSet, Palette, screen->codePlane, screen->colourPlane,
                         uint8_t(editor.backgroundColour), 2);
    }
    drawTextCursor();
    drawGridDots();
    drawSelectionOutline();
    // The pointer cell is not limited to the picture; the outline clips at the image's edges.
    setOutlineMode();
    drawRect(16 * pointerCell(pointer.x), 16 * pointerCell(pointer.y), 16, 16, ColourRed);
    endDrawing();
}
