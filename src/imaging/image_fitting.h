// Any image fitted to the picture's 320 × 200 pixels, kept as whole-number sums so a conversion can be exact.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "c64/grid.h"
#include "platform/image_codec.h"

constexpr int32_t PictureWidth = 8 * GridColumns;
constexpr int32_t PictureHeight = 8 * GridRows;
// The visible border of a C64 screen around the picture, in C64 pixels.
constexpr int32_t BorderLeft = 32;
constexpr int32_t BorderRight = 32;
constexpr int32_t BorderTop = 35;
constexpr int32_t BorderBottom = 37;

// The sums over the source pixels one fitted pixel stands for (one pixel, or a block of an enlarged image).
struct PixelSums {
    int64_t red;
    int64_t green;
    int64_t blue;
    int64_t squares;  // sum of red² + green² + blue²
};

// columns × rows cells of 8 × 8 fitted pixels, row by row; every pixel stands for `weight` source pixels.
struct FittedImage {
    int32_t columns = 0;
    int32_t rows = 0;
    int64_t weight = 1;
    std::vector<PixelSums> pixels;
};

// What fitting found out besides the pixels.
struct Fitting {
    FittedImage image;
    int32_t border = -1;              // the palette colour of a cut-away border, -1 when none or not one colour
    std::vector<std::string> notes;   // for the user: scaling, the border
};

// The size an image of width × height takes scaled to fit the picture's 320 × 200 pixels, aspect kept.
void fittedSize(int32_t width, int32_t height, int32_t& fittedWidth, int32_t& fittedHeight);
// An exact multiple of 320 × 200 is reduced by blocks; of the bordered 384 × 272, the border is cut away
// first; any other size is scaled to fit with its aspect ratio kept, centred on black.
Fitting fitImage(const RgbImage& image);
// An image already of columns·8 × rows·8 pixels, one fitted pixel each.
FittedImage fittedPixels(const RgbImage& image, int32_t columns, int32_t rows);
