/*
 * Copies a set's 128 ROM glyphs, then stores each one inverted 1024 bytes later.
 */
#include "c64/glyphs.h"

#include <cstring>

void buildGlyphs(uint8_t* glyphs, int32_t charset) {
    std::memcpy(glyphs, CharRom + (charset & 1) * 1024, 1024);
    for (int i = 0; i < 1024; ++i) glyphs[1024 + i] = glyphs[i] ^ 0xFF;
}
