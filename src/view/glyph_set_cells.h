// Glyph cells from the views' glyph set at their double size, on the drawing in progress.
#pragma once
#include <cstdint>

struct EditingSession;

void drawGlyphCells(const EditingSession& session, const uint8_t* codes, const uint32_t* foregrounds,
                    uint32_t background, int32_t columns, int32_t rows);
