/*
 * Converts 0..255 sRGB channels to linear light by the sRGB transfer curve, then linear light to
 * OKLab. Whole byte values go through a table built once on first use, and a packed colour is
 * split into its three bytes, red lowest.
 */
#include "imaging/oklab.h"

#include <array>
#include <cmath>

double linearOfSrgb(double value) {
    // Below the threshold the curve is a straight line and above it a power curve, so 0 gives 0
    // and 255 gives exactly 1.
    const double encoded = value / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double linearOfSrgbByte(uint8_t value) {
    // The table is filled once, on the first call, by linearOfSrgb itself, so table and direct
    // results agree exactly for whole values.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> made{};
        for (int32_t index = 0; index < 256; ++index) made[size_t(index)] = linearOfSrgb(index);
        return made;
    }();
    return table[value];
}

// Linear sRGB to cone responses (M1), their cube roots, then to lightness and the two opponent axes (M2).
Oklab oklabOfLinear(double red, double green, double blue) {
    const double l = std::cbrt(0.4122214708 * red + 0.5363325363 * green + 0.0514459929 * blue);
    const double m = std::cbrt(0.2119034982 * red + 0.6806995451 * green + 0.1073969566 * blue);
    const double s = std::cbrt(0.0883024619 * red + 0.2817188376 * green + 0.6299787005 * blue);
    return Oklab{0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
                 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
                 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Oklab oklabOfColour(uint32_t colour) {
    // Each uint8_t cast keeps only its own byte, so bits 24..31 of the colour are ignored.
    return oklabOfLinear(linearOfSrgbByte(uint8_t(colour)), linearOfSrgbByte(uint8_t(colour >> 8)),
                         linearOfSrgbByte(uint8_t(colour >> 16)));
}
