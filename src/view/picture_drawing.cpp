#include "view/picture_drawing.h"

#include "model/screen_buffer.h"
#include "view/glyph_cells.h"
#include "view/palette.h"

void drawPictureCells(const CanvasDrawing& target, const uint8_t* glyphs, const uint8_t* codes,
                      const uint8_t* colours, uint8_t background, int32_t scale) {
    // A loaded file can bring a background above 15; its low four bits choose the colour.
    const uint32_t backgroundColour = Palette[background & 15];
    uint32_t foregrounds[CellCount];
    for (int32_t cell = 0; cell < CellCount; ++cell) foregrounds[cell] = Palette[colours[cell] & 15];
    drawGlyphCellsOn(target, glyphs, codes, foregrounds, backgroundColour, GridColumns, GridRows, scale);
}
