// A character set as a document holds it: the 256 glyphs its screens' codes show.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "c64/glyphs.h"

struct CharacterSet {
    std::string name;                             // "upper", "lower"
    std::array<uint8_t, GlyphTableBytes> glyphs;  // code g at bytes 8g .. 8g + 7, bit 7 leftmost
};

// One of the C64's two ROM sets (CharsetUpper, CharsetLower), its codes 128..255 the reverse forms.
CharacterSet romCharacterSet(int32_t charset);
