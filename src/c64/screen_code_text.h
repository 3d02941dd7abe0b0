// Screen codes as Unicode text and back: letters, digits and punctuation as the keyboard types them, graphic
// characters as their "Symbols for Legacy Computing" or block-element equivalents.
#pragma once
#include <cstdint>

// The character that shows screen code `code` (0..255) of `charset` in text; a space where none does.
// A reverse code shows as its graphic inverse where Unicode has one, else as the character it is typed from.
char32_t screenCodeCharacter(int32_t charset, uint8_t code);
// The screen code a character stands for in `charset`: the code typing gives it, else the lowest code it
// shows; -1 for a character that shows none.
int32_t characterScreenCode(int32_t charset, char32_t character);
