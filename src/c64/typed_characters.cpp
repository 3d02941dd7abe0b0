#include "c64/typed_characters.h"

#include "c64/char_rom.h"

namespace {

// ASCII 0..127 to screen codes, -1 where the key types nothing on screen.
constexpr int8_t UpperTyping[128] = {
    /*   0 */  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    /*  16 */  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    /*  32 */  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,
    /*  48 */  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,
    /*  64 */   0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,
    /*  80 */  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  -1,  29,  30,  -1,
    /*  96 */  -1,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,
    /* 112 */  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  -1,  -1,  -1,  -1,  -1,
};

constexpr int8_t LowerTyping[128] = {
    /*   0 */  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    /*  16 */  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    /*  32 */  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,
    /*  48 */  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,
    /*  64 */   0,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,
    /*  80 */  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  27,  -1,  29,  30,  -1,
    /*  96 */  -1,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,
    /* 112 */  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  -1,  -1,  -1,  -1,  -1,
};

// The pound sign, the one typed character beyond ASCII, is code 28 in both sets.
constexpr int32_t PoundSign = 0xA3;
constexpr int32_t PoundCode = 28;

}  // namespace

int32_t typedScreenCode(int32_t charset, int32_t character) {
    if (character == PoundSign) return PoundCode;
    if (character < 0 || character > 127) return -1;
    return charset == CharsetLower ? LowerTyping[character] : UpperTyping[character];
}
