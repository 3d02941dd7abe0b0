// Cells of an image that are exactly a glyph drawn in one palette colour on the background.
#pragma once
#include <cstdint>

#include "imaging/cell_matching.h"

// Every cell of `image` whose pixels (each fitted pixel all of one source colour) are exactly a usable glyph
// in one palette colour on `match.background` becomes that drawing: the lowest such code, or blank
// (blankDrawing) where the cell shows only the background. Other cells keep what the measure chose.
void keepExactCells(CellMatch& match, const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                    const CodeSet& codes);
