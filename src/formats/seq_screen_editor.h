// The C64's screen editor as a PETSCII stream drives it: what the KERNAL's character output does to a
// 40 x 25 screen, for reading SEQ files.
#pragma once
#include <cstdint>
#include <vector>

#include "c64/char_rom.h"
#include "c64/grid.h"

// How the stream is read: as the C64's own print routine, or as terminal programs and editors print.
struct SeqReading {
    bool terminal = false;  // quote mode and the codes after an insert never print as symbols
    bool noScroll = false;  // printing the last cell (39, 24) leaves the cursor there instead of scrolling
};

// The 25 rows are a window on a taller strip: scrolling moves the window a row down the strip, and only
// when the strip is used up are the 25 rows copied back to its top; a cleared row is marked blank and
// written when a code touches it. So a scroll or a clear costs a few steps, and every code a bounded time.
struct SeqScreen {
    std::vector<uint8_t> codes;          // the strip's rows, 40 cells each
    std::vector<uint8_t> colours;
    std::vector<uint8_t> continuesAbove;  // per strip row: it carries on the logical line of the row above
    std::vector<uint8_t> blankIn;         // per strip row: the colour it was cleared in, or 0xFF once written
    int32_t top;                          // the strip row shown as the screen's row 0
    int32_t column, row;
    int32_t colour;
    bool reverse, quoteMode;
    int32_t insertsPending;         // after insert, this many codes print as symbols
    int32_t charsetSelected;        // -1 until a character-set code acts
    int64_t lowerCaseCodes, upperCaseCodes;  // character-set codes that acted
    SeqReading reading;
    // What the reading saw, for the notes about the other readings.
    bool quotedControls;            // a colour or cursor code printed as a symbol in quote mode
    int64_t scrolls;                // times the screen moved up
    int64_t lastCellScrolls;        // of them, by printing the last cell
};

// A cleared screen: blank cells in `colour`, the cursor at home in `colour`.
SeqScreen clearedSeqScreen(int32_t colour, SeqReading reading);
// Prints one PETSCII code as the screen editor does.
void printSeqCode(SeqScreen& screen, uint8_t code);
// The screen's 1000 screen codes and colours, row by row.
void readSeqScreen(SeqScreen& screen, uint8_t* codes, uint8_t* colours);
