// The program's icon: one character cell as a Commodore 64 shows it after power-on, drawn at any size.
#pragma once
#include <cstdint>
#include <vector>

// A heart of the upper-case set in white on the blue screen, inside the light-blue border.
struct ProgramIconDesign {
    int32_t charset;
    uint8_t screenCode;
    uint8_t inkColour;
    uint8_t paperColour;
    uint8_t frameColour;
};
extern const ProgramIconDesign ProgramIcon;

// Whole-pixel geometry for one icon size, so that even 16 pixels stay crisp: a frame of
// `frameWidth` around the paper, and each glyph pixel a `dotSize` square from (glyphX, glyphY).
struct ProgramIconLayout {
    int32_t size;
    int32_t frameWidth;
    int32_t dotSize;
    int32_t glyphX;
    int32_t glyphY;
};

// The sizes the icon is drawn at for the window and the desktop's icon theme.
constexpr int32_t ProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

ProgramIconLayout programIconLayout(int32_t size);
// Row r of the icon's glyph, bit 7 leftmost.
uint8_t programIconGlyphRow(int32_t row);
// size × size colourValues, row by row.
std::vector<uint32_t> drawProgramIcon(int32_t size);
