// PETSCII, the C64's character codes: which screen code each prints as, and the colour codes.
#pragma once
#include <cstdint>

constexpr uint8_t NoScreenCode = 0xFF;  // a control code: it acts rather than prints

// The screen code the screen editor stores for each printable PETSCII code (reverse off).
extern const uint8_t ScreenCodeOfPetscii[256];
// The PETSCII code that selects each of the 16 colours as the cursor colour.
extern const uint8_t PetsciiColourCodes[16];

// The PETSCII code that prints screen code 0..127 (from ScreenCodeOfPetscii, preferring the codes the
// keyboard types over their duplicates).
uint8_t petsciiOfScreenCode(uint8_t screenCode);
// The colour a PETSCII code selects, or -1.
int32_t colourOfPetscii(uint8_t code);

// The control codes the screen editor acts on.
enum PetsciiControl : uint8_t {
    PetsciiDelete = 0x14,
    PetsciiInsert = 0x94,
    PetsciiReturn = 0x0D,
    PetsciiShiftReturn = 0x8D,
    PetsciiReverseOn = 0x12,
    PetsciiReverseOff = 0x92,
    PetsciiClear = 0x93,
    PetsciiHome = 0x13,
    PetsciiCursorDown = 0x11,
    PetsciiCursorUp = 0x91,
    PetsciiCursorRight = 0x1D,
    PetsciiCursorLeft = 0x9D,
    PetsciiLowerCase = 0x0E,
    PetsciiUpperCase = 0x8E,
    PetsciiQuote = 0x22,
};
