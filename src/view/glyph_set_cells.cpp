#include "view/glyph_set_cells.h"

#include "c64/glyph_cells.h"
#include "model/editing_session.h"

void drawGlyphCells(const EditingSession& session, const uint8_t* codes, const uint32_t* foregrounds,
                    uint32_t background, int32_t columns, int32_t rows) {
    drawGlyphCellsOn(currentDrawing, session.glyphSet, codes, foregrounds, background, columns, rows, 2);
}
