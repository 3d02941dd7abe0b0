// The views' palette, filled at start-up from the C64's colours, and the fixed colours of the two views.
#pragma once
#include <cstdint>

#include "c64/palette.h"

struct EditingSession;

constexpr uint32_t ColourBlack = 0x000000;
constexpr uint32_t ColourRed = 0x0000FF;
constexpr uint32_t ColourGreen = 0x00FF00;
constexpr uint32_t ColourGrey = 0x7F7F7F;
constexpr uint32_t ColourWhite = 0xFFFFFF;

// Fills session.palette from PaletteSource, once at start-up.
void fillPalette(EditingSession& session);
