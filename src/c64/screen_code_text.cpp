#include "c64/screen_code_text.h"

#include <string_view>

#include "c64/char_rom.h"
#include "c64/typed_characters.h"

namespace {

// The graphic characters of each screen code, 16 a row. A space stands for "as typed" (letters, digits,
// punctuation, and their reverse forms) or for a glyph that no Unicode character draws.
constexpr std::u32string_view UpperGraphics[16] = {
    /*   0 */ U"                ",
    /*  16 */ U"               ←",
    /*  32 */ U"                ",
    /*  48 */ U"                ",
    /*  64 */ U"─♠│─🭷🭶🭺🭱🭴╮╰╯🭼╲╱🭽",
    /*  80 */ U"🭾●🭻♥🭰╭╳○♣🭵♦┼🮌│π◥",
    /*  96 */ U" ▌▄▔▁▎▒🮇🮏◤🮇├▗└┐▂",
    /* 112 */ U"┌┴┬┤▎▍🮈🮂🮃▃🭿▖▝┘▘▚",
    /* 128 */ U"                ",
    /* 144 */ U"                ",
    /* 160 */ U"█               ",
    /* 176 */ U"                ",
    /* 192 */ U"                ",
    /* 208 */ U" ◘     ◙    🮔  ◣",
    /* 224 */ U"█▐▀▇🮆🮊🮐▊🮑◢▊ ▛  🮅",
    /* 240 */ U"    🮊🮉▋▆▅🮄 ▜▙ ▟▞",
};

constexpr std::u32string_view LowerGraphics[16] = {
    /*   0 */ U"                ",
    /*  16 */ U"               ←",
    /*  32 */ U"                ",
    /*  48 */ U"                ",
    /*  64 */ U"─               ",
    /*  80 */ U"           ┼🮌│🮐🮘",
    /*  96 */ U" ▌▄▔▁▎▒🮇🮏🮙🮇├▗└┐▂",
    /* 112 */ U"┌┴┬┤▎▍🮈🮂🮃▃✓▖▝┘▘▚",
    /* 128 */ U"                ",
    /* 144 */ U"                ",
    /* 160 */ U"█               ",
    /* 176 */ U"                ",
    /* 192 */ U"                ",
    /* 208 */ U"            🮔 ▒🮘",
    /* 224 */ U"█▐▀▇🮆🮊🮐▊🮑🮙▊ ▛  🮅",
    /* 240 */ U"    🮊🮉▋▆▅🮄 ▜▙ ▟▞",
};

char32_t graphicOf(int32_t charset, uint8_t code) {
    const std::u32string_view* table = charset == CharsetLower ? LowerGraphics : UpperGraphics;
    return table[code / 16][code % 16];
}

// The character that types `code` (0..127): the first in ASCII order, so capitals win in the upper-case set.
char32_t typedCharacter(int32_t charset, uint8_t code) {
    for (char32_t character = 32; character < 127; ++character)
        if (typedScreenCode(charset, int32_t(character)) == code) return character;
    if (typedScreenCode(charset, 0xA3) == code) return 0xA3;
    return 0;
}

}  // namespace

char32_t screenCodeCharacter(int32_t charset, uint8_t code) {
    const char32_t graphic = graphicOf(charset, code);
    if (graphic != U' ') return graphic;
    const char32_t typed = typedCharacter(charset, code & 127);
    return typed != 0 ? typed : U' ';
}

int32_t characterScreenCode(int32_t charset, char32_t character) {
    const int32_t typed = typedScreenCode(charset, int32_t(character));
    if (typed >= 0) return typed;
    for (int32_t code = 0; code < 256; ++code)
        if (graphicOf(charset, uint8_t(code)) == character && character != U' ') return code;
    return -1;
}
