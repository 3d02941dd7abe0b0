// Which screen code a typed character writes in each character set, as the C64 keyboard puts it on screen.
#pragma once
#include <cstdint>

// The screen code (0..127) that `character` (a Unicode code point) types in `charset`; -1 when it types none.
int32_t typedScreenCode(int32_t charset, int32_t character);
