#include "view/palette.h"

uint32_t Palette[16];

void fillPalette() {
    for (int32_t i = 0; i < 16; ++i) Palette[i] = paletteSourceEntry(i);
}
