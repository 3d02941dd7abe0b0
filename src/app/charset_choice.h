// The character set the shown screen is drawn in, chosen by Lower and Upper or named by an imported file.
#pragma once
#include <cstdint>

struct EditingSession;

// The shown screen's character set, the glyph set built from it and both views redrawn.
void chooseCharset(EditingSession& session, int32_t charset);
