#include "view/glyph_set.h"

#include <cstdlib>

#include "model/editor_state.h"
#include "c64/glyphs.h"

uint8_t* GlyphSet = nullptr;

void allocateGlyphSet() {
    if (GlyphSet == nullptr) GlyphSet = static_cast<uint8_t*>(std::calloc(GlyphTableBytes, 1));
}

void releaseGlyphSet() {
    std::free(GlyphSet);
    GlyphSet = nullptr;
}

void buildGlyphSet() { buildGlyphs(GlyphSet, editor.charset); }
