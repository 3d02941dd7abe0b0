// The commands of the menu items and their shortcuts.
#pragma once
#include <cstdint>

struct EditingSession;

void handleMenuCommand(int32_t id);
// What Lower and Upper do: the shown screen's character set, the glyph set and both views redrawn.
// Importing a file that names its character set does the same.
void chooseCharset(EditingSession& session, int32_t charset);
