// Björn Ottosson's OKLab (2020): a perceptually uniform colour space, from sRGB.
#pragma once
#include <cstdint>

struct Oklab {
    double lightness;
    double a;  // green (negative) to red
    double b;  // blue (negative) to yellow
};

// An sRGB channel of 0..255 (any real value, such as a block's average) as linear light 0..1.
double linearOfSrgb(double value);
// The same for whole channel values, from a table.
double linearOfSrgbByte(uint8_t value);
Oklab oklabOfLinear(double red, double green, double blue);
// A colourValue (red in bits 0..7, green 8..15, blue 16..23) in OKLab.
Oklab oklabOfColour(uint32_t colour);
