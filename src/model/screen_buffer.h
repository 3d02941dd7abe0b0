// The picture: 40 × 25 cells of screen codes and colours, plus the line preview's scratch copy.
#pragma once
#include <cstdint>

#include "c64/grid.h"

// One block: cell (x, y) is byte x + 40·y of each plane; the planes lie back to back.
struct ScreenBuffer {
    uint8_t codePlane[CellCount];
    uint8_t colourPlane[CellCount];
    uint8_t scratchCopy[PictureImageBytes];
};
static_assert(sizeof(ScreenBuffer) == 4000, "the planes must lie back to back");

// The picture being edited; obtained zero-filled at start-up, released at exit.
extern ScreenBuffer* screen;

void allocateScreenBuffer();
void releaseScreenBuffer();

// The 2000-byte picture image: the code plane followed by the colour plane.
inline uint8_t* pictureImage() { return screen->codePlane; }
