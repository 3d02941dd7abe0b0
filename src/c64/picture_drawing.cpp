#include "c64/picture_drawing.h"

#include "c64/glyph_cells.h"
#include "c64/grid.h"

void drawPictureCells(const CanvasDrawing& target, const uint8_t* glyphs, const uint32_t* palette,
                      const uint8_t* codes, const uint8_t* colours, uint8_t background, int32_t scale) {
    // A loaded file can bring a background above 15; its low four bits choose the colour.
    const uint32_t backgroundColour = palette[background & 15];
    uint32_t foregrounds[CellCount];
    for (int32_t cell = 0; cell < CellCount; ++cell) foregrounds[cell] = palette[colours[cell] & 15];
    drawGlyphCellsOn(target, glyphs, codes, foregrounds, backgroundColour, GridColumns, GridRows, scale);
}
