#include "view/program_icon.h"

#include <algorithm>

#include "c64/char_rom.h"
#include "c64/glyphs.h"
#include "c64/palette.h"

const ProgramIconDesign ProgramIcon = {CharsetUpper, 83, 1, 6, 14};

uint8_t programIconGlyphRow(int32_t row) { return glyphRow(ProgramIcon.charset, uint8_t(ProgramIcon.screenCode), row); }

ProgramIconLayout programIconLayout(int32_t size) {
    ProgramIconLayout layout{size, std::max(1, size / 16), std::max(1, size * 3 / 32), 0, 0};
    // Centre the lit part of the glyph, not its 8 × 8 cell: the heart leaves column 0 and row 7 empty.
    int32_t left = 8, right = -1, top = 8, bottom = -1;
    for (int32_t row = 0; row < 8; ++row)
        for (int32_t column = 0; column < 8; ++column)
            if (programIconGlyphRow(row) & (0x80 >> column)) {
                left = std::min(left, column), right = std::max(right, column);
                top = std::min(top, row), bottom = std::max(bottom, row);
            }
    layout.glyphX = (size - (right - left + 1) * layout.dotSize) / 2 - left * layout.dotSize;
    layout.glyphY = (size - (bottom - top + 1) * layout.dotSize) / 2 - top * layout.dotSize;
    return layout;
}

std::vector<uint32_t> drawProgramIcon(int32_t size) {
    const ProgramIconLayout layout = programIconLayout(size);
    std::vector<uint32_t> pixels(size_t(size) * size, C64Palette[ProgramIcon.frameColour]);
    const int32_t inner = size - layout.frameWidth;
    for (int32_t y = layout.frameWidth; y < inner; ++y)
        for (int32_t x = layout.frameWidth; x < inner; ++x) pixels[size_t(y) * size + x] = C64Palette[ProgramIcon.paperColour];
    for (int32_t y = 0; y < 8 * layout.dotSize; ++y)
        for (int32_t x = 0; x < 8 * layout.dotSize; ++x)
            if ((programIconGlyphRow(y / layout.dotSize) & (0x80 >> (x / layout.dotSize))) &&
                layout.glyphX + x < size && layout.glyphY + y < size)
                pixels[size_t(layout.glyphY + y) * size + layout.glyphX + x] = C64Palette[ProgramIcon.inkColour];
    return pixels;
}
