// The straightforward search for the best picture: every background, glyph and colour for every cell, each
// drawing's error summed pixel by pixel. Slow; the reference the fast conversion must equal.
#pragma once
#include <cstdint>

#include "formats/cell_matching.h"

// The same arguments and tie rules as matchCells.
CellMatch exhaustiveMatchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                               int32_t background);
