// Image files through the toolkit's image library: decoding any format it reads, encoding PNG, smooth scaling.
// Plain C++ over bytes and pixels, so the formats above stay free of the toolkit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pixels row by row as colourValues: red in bits 0..7, green in 8..15, blue in 16..23, the top byte ignored.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// The size the file's header declares, read without decoding the pixels; false when it declares none.
bool readImageSize(const std::vector<uint8_t>& file, int32_t& width, int32_t& height);
// False, with the reason in `error`, when the bytes are no image the library can read.
// Transparent pixels come out as shown over black. A `width` and `height` above 0 have the image
// scaled to that size while it is decoded (with less memory than decoding it whole, where the format
// allows).
bool decodeImage(const std::vector<uint8_t>& file, RgbImage& image, std::string& error, int32_t width = 0,
                 int32_t height = 0);
// A PNG file of 8-bit red, green and blue; empty if the library fails.
std::vector<uint8_t> encodePng(const RgbImage& image);
// The image resampled to width × height with the library's smooth (area-weighted) filter.
RgbImage scaleImage(const RgbImage& image, int32_t width, int32_t height);
