// The C64's screen editor as a PETSCII stream drives it: what the KERNAL's character output does to a
// 40 x 25 screen, for reading SEQ files.
#pragma once
#include <cstdint>

#include "c64/char_rom.h"
#include "c64/grid.h"

struct SeqScreen {
    uint8_t codes[CellCount];
    uint8_t colours[CellCount];
    bool continuesAbove[GridRows];  // the row carries on the logical line of the row above (80 characters)
    int32_t column, row;
    int32_t colour;
    bool reverse, quoteMode;
    int32_t insertsPending;         // after insert, this many codes print as symbols
    int32_t charsetSelected;        // -1 until a character-set code acts
};

// A cleared screen: blank cells in `colour`, the cursor at home in `colour`.
SeqScreen clearedSeqScreen(int32_t colour);
// Prints one PETSCII code as the screen editor does.
void printSeqCode(SeqScreen& screen, uint8_t code);
