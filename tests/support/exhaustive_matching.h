// The straightforward search for the best picture: every background, glyph and colour for every cell, each
// drawing's error summed pixel by pixel. Slow; the reference the fast conversions must equal.
#pragma once
#include <cstdint>

#include "imaging/cell_matching.h"
#include "imaging/perceptual_measure.h"

// The same arguments and tie rules as matchCells.
CellMatch exhaustiveMatchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                               int32_t background, const CodeSet& codes = everyCode());
// The same for matchCellsPerceptual.
CellMatch exhaustivePerceptualMatchCells(const FittedImage& image, const uint8_t* glyphs, const uint32_t* palette,
                                         int32_t background, const CodeSet& codes = everyCode());
// The perceptual cost of one cell drawn with a blurred mask (64 steps) in `fore` on `back`, pixel by pixel:
// Σ_p |(Q − M_p)·back + M_p·fore − Q·s_p|², in steps of 1/(LabSteps·MaskSteps)².
int64_t perceptualCellCost(const PerceptualImage& image, int32_t column, int32_t row, const int16_t* mask,
                           const LabColour& fore, const LabColour& back);
