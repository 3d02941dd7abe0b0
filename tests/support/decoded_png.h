// A PNG the formats wrote, decoded for pixel checks.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "formats/picture.h"
#include "platform/image_codec.h"

inline RgbImage decoded(const Bytes& file) {
    RgbImage image;
    std::string error;
    EXPECT_TRUE(decodeImage(file, image, error)) << error;
    return image;
}

// The pixel's colourValue, its opacity byte dropped.
inline uint32_t pixelAt(const RgbImage& image, int32_t x, int32_t y) {
    return image.pixels[size_t(y) * size_t(image.width) + size_t(x)] & 0xFFFFFF;
}
