// Glyph cells at any whole scale, written straight into an image's pixel memory.
#pragma once
#include <cstdint>

#include "platform/canvas_drawing.h"

// The widest grid of cells one call can draw (the screen view's 40 columns).
constexpr int32_t MaxGlyphColumns = 40;
constexpr int32_t MaxGlyphScale = 8;

// Draws columns × rows cells of 8·scale × 8·scale pixels from the target's top-left corner. Cell (c, r)
// shows glyph codes[c + columns·r] of `glyphs` (code g at bytes 8g .. 8g + 7), each glyph pixel a
// scale × scale square in foregrounds[c + columns·r] where its bit is 1 and in background where it is 0.
// Clipped to the target; nothing else is touched. Scale is 1..MaxGlyphScale.
void drawGlyphCellsOn(const CanvasDrawing& target, const uint8_t* glyphs, const uint8_t* codes,
                      const uint32_t* foregrounds, uint32_t background, int32_t columns, int32_t rows, int32_t scale);
