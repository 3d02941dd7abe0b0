#include "view/glyph_set.h"

#include <cstdlib>
#include <cstring>

#include "model/editing_session.h"

void allocateGlyphSet(EditingSession& session) {
    if (session.glyphSet == nullptr) session.glyphSet = static_cast<uint8_t*>(std::calloc(GlyphTableBytes, 1));
}

void releaseGlyphSet(EditingSession& session) {
    std::free(session.glyphSet);
    session.glyphSet = nullptr;
}

void buildGlyphSet(EditingSession& session) {
    const CharacterSet& set = session.document.characterSets[size_t(shownScreen(session).charset)];
    std::memcpy(session.glyphSet, set.glyphs.data(), GlyphTableBytes);
}
