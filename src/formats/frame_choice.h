// Files of other editors hold several frames of any size: choosing one, and fitting it to the 40 x 25 grid.
#pragma once
#include <string>

#include "formats/picture.h"

// No frame of any machine comes near this; a file that gives a larger width or height is refused.
constexpr int64_t LargestFrameSide = 10000;

// Why frame `frame` cannot be read from a file of `count` frames.
std::string missingFrameError(int64_t frame, int64_t count);

// The note a frame of this size earns; empty for a 40 x 25 frame.
std::string frameSizeNote(int64_t width, int64_t height);

// The note that tells the user what a frame holds beyond the grid: its border and character set.
std::string borderAndCharsetNote(const Picture& picture);

// Copies the part of a width x height frame that falls on the grid to the picture's top-left corner;
// cells the frame does not cover keep what the picture holds (blank cells in a blankPicture()).
// `codeAt(column, row)` and `colourAt(column, row)` read the frame.
template <typename CodeAt, typename ColourAt>
void placeFrame(Picture& picture, int64_t width, int64_t height, CodeAt codeAt, ColourAt colourAt) {
    for (int32_t row = 0; row < GridRows && row < height; ++row)
        for (int32_t column = 0; column < GridColumns && column < width; ++column) {
            picture.codes[cellIndex(column, row)] = codeAt(column, row);
            picture.colours[cellIndex(column, row)] = colourAt(column, row);
        }
}
