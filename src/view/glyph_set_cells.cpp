#include "view/glyph_set_cells.h"

#include "c64/glyph_cells.h"
#include "view/glyph_set.h"

void drawGlyphCells(const uint8_t* codes, const uint32_t* foregrounds, uint32_t background, int32_t columns,
                    int32_t rows) {
    drawGlyphCellsOn(currentDrawing, GlyphSet, codes, foregrounds, background, columns, rows, 2);
}
