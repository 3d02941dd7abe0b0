// The picture's bytes as the viewer program reads them: labelled blocks in the order they follow its code.
#pragma once
#include <vector>

#include "formats/picture.h"

struct ViewerDataBlock {
    const char* label;
    const char* comment;
    Bytes bytes;
};

// $D018's value for each character set: screen at $0400, character ROM at $1000 or $1800.
constexpr uint8_t CharsetRegisterUpper = 0x15;
constexpr uint8_t CharsetRegisterLower = 0x17;

// Border, background, character set register, screen codes, colours; colours as the C64 sees them (0..15).
std::vector<ViewerDataBlock> viewerData(const Picture& picture);
