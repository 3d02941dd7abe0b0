#include "view/palette.h"

#include "model/editing_session.h"

void fillPalette(EditingSession& session) {
    for (int32_t i = 0; i < 16; ++i) session.palette[i] = paletteSourceEntry(i);
}
