// A picture's 40 × 25 cells as a C64 shows them, at any whole scale: shared by the screen view and the PNG output.
#pragma once
#include <cstdint>

#include "platform/canvas_drawing.h"

// Draws from the target's top-left corner, `scale` (1..8) pixels per C64 pixel, clipped to the target.
// Colours and the background are taken by their low four bits, as a C64 sees them, from the 16-entry palette.
void drawPictureCells(const CanvasDrawing& target, const uint8_t* glyphs, const uint32_t* palette,
                      const uint8_t* codes, const uint8_t* colours, uint8_t background, int32_t scale);
