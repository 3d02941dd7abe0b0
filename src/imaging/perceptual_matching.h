// The best picture for a fitted image under the perceptual measure (imaging/perceptual_measure.h).
#pragma once
#include "imaging/cell_matching.h"

// The same arguments, the same tie rules and the exact minimum, as matchCells, of the perceptual measure.
CellMatch matchCellsPerceptual(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                               int32_t background, const CodeSet& codes = everyCode());
