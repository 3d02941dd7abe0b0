// Comparing two converter pictures whole, with a readable account of the first difference.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "formats/picture.h"

inline testing::AssertionResult samePicture(const Picture& expected, const Picture& actual) {
    for (int32_t index = 0; index < CellCount; ++index) {
        if (expected.codes[index] != actual.codes[index] || expected.colours[index] != actual.colours[index])
            return testing::AssertionFailure()
                   << "cell " << index % GridColumns << "," << index / GridColumns << ": expected code "
                   << int(expected.codes[index]) << " colour " << int(expected.colours[index]) << ", found code "
                   << int(actual.codes[index]) << " colour " << int(actual.colours[index]);
    }
    if (expected.background != actual.background)
        return testing::AssertionFailure() << "background " << int(expected.background) << " expected, found "
                                           << int(actual.background);
    if (expected.border != actual.border)
        return testing::AssertionFailure() << "border " << expected.border << " expected, found " << actual.border;
    if (expected.charset != actual.charset)
        return testing::AssertionFailure() << "charset " << expected.charset << " expected, found " << actual.charset;
    return testing::AssertionSuccess();
}

// A picture with every screen code and each C64 colour, different for each seed.
inline Picture numberedPicture(int32_t seed, uint8_t background = 6, int32_t border = 14, int32_t charset = CharsetUpper) {
    Picture picture = blankPicture();
    for (int32_t index = 0; index < CellCount; ++index) {
        picture.codes[index] = uint8_t(index * 7 + seed * 13);
        picture.colours[index] = uint8_t((index / 3 + seed) % 16);
    }
    picture.background = background;
    picture.border = border;
    picture.charset = charset;
    return picture;
}
