// The glyph bits of every screen code: the ROM's 128 glyphs of a character set and their reverse forms.
#pragma once
#include <cstdint>

#include "c64/char_rom.h"

constexpr int32_t GlyphCount = 256;
constexpr int32_t GlyphBytes = 8;            // one byte a row, bit 7 leftmost
constexpr int32_t GlyphTableBytes = GlyphCount * GlyphBytes;

// Row `row` (0..7) of screen code `code` in `charset`: codes 128..255 are the glyphs of code − 128 inverted.
inline uint8_t glyphRow(int32_t charset, uint8_t code, int32_t row) {
    const uint8_t bits = CharRom[(charset & 1) * 1024 + (code & 127) * GlyphBytes + row];
    return code >= 128 ? uint8_t(~bits) : bits;
}

// The 8 row bytes of screen code `code` in a table of 256 glyphs.
inline const uint8_t* glyphIn(const uint8_t* glyphs, uint8_t code) { return glyphs + code * GlyphBytes; }

// All 256 glyphs of `charset` into `glyphs` (GlyphTableBytes): code g at bytes 8g .. 8g + 7.
void buildGlyphs(uint8_t* glyphs, int32_t charset);
