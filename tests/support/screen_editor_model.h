// A reference model of the C64 KERNAL's screen editor (its character output, CHROUT to the screen), written
// from the machine's documented behaviour, to check SEQ streams: it is what a C64 shows when it prints one.
#pragma once
#include <cstdint>
#include <vector>

struct ModelCell {
    uint8_t code;
    uint8_t colour;
};

struct ScreenEditorModel {
    ModelCell cells[25][40];
    bool startsLine[25];      // false: the row is the second half of an 80-column logical line
    int32_t x = 0, y = 0;
    uint8_t colour = 14;
    bool reverse = false;
    bool quote = false;
    int32_t insertCount = 0;
    int32_t charset = -1;     // 0 upper, 1 lower; -1 until a character-set code acts
    int32_t scrolls = 0;      // how often the screen moved up
};

ScreenEditorModel modelScreen(uint8_t fillCode, uint8_t fillColour, uint8_t cursorColour);
void modelPrint(ScreenEditorModel& model, uint8_t petscii);
void modelPrint(ScreenEditorModel& model, const std::vector<uint8_t>& stream);
