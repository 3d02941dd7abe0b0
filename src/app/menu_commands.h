// The commands of the menu items and their shortcuts.
#pragma once
#include <cstdint>

void handleMenuCommand(int32_t id);
// What Lower and Upper do: the check marks, the character set, the glyph set and both views redrawn.
// Importing a file that names its character set does the same.
void chooseCharset(int32_t charset);
