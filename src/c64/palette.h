// The 16 Commodore 64 colours as colourValues: red in bits 0..7, green in 8..15, blue in 16..23.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr uint32_t rgbColour(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }
constexpr uint32_t inverseColour(uint32_t colour) { return colour ^ 0xFFFFFFu; }

// Red, green, blue, 0 for each colour index: read little-endian, each group is the entry's colourValue.
inline constexpr uint8_t PaletteSource[64] = {
    /*  0 */   0,   0,   0, 0,  // black
    /*  1 */ 255, 255, 255, 0,  // white
    /*  2 */ 104,  55,  43, 0,  // red
    /*  3 */ 112, 164, 178, 0,  // cyan
    /*  4 */ 111,  61, 134, 0,  // purple
    /*  5 */  88, 141,  67, 0,  // green
    /*  6 */  53,  40, 121, 0,  // blue
    /*  7 */ 184, 199, 111, 0,  // yellow
    /*  8 */ 111,  79,  37, 0,  // orange
    /*  9 */  67,  57,   0, 0,  // brown
    /* 10 */ 154, 103,  89, 0,  // light red
    /* 11 */  68,  68,  68, 0,  // dark grey
    /* 12 */ 108, 108, 108, 0,  // grey
    /* 13 */ 154, 210, 132, 0,  // light green
    /* 14 */ 108,  94, 181, 0,  // light blue
    /* 15 */ 149, 149, 149, 0,  // light grey
};

constexpr uint32_t paletteSourceEntry(int32_t index) {
    const uint8_t* group = PaletteSource + 4 * index;
    return uint32_t(group[0]) | uint32_t(group[1]) << 8 | uint32_t(group[2]) << 16 | uint32_t(group[3]) << 24;
}

constexpr std::array<uint32_t, 16> makeC64Palette() {
    std::array<uint32_t, 16> colours{};
    for (int32_t i = 0; i < 16; ++i) colours[std::size_t(i)] = paletteSourceEntry(i);
    return colours;
}

// The colours as a constant table, for whatever draws or matches a picture outside the editor's views.
inline constexpr std::array<uint32_t, 16> C64Palette = makeC64Palette();
