// Glyph cells from GlyphSet at the views' double size, on the drawing in progress.
#pragma once
#include <cstdint>

void drawGlyphCells(const uint8_t* codes, const uint32_t* foregrounds, uint32_t background, int32_t columns,
                    int32_t rows);
