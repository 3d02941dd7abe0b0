/*
 * Builds a ROM character set; any value but CharsetLower gives upper.
 */
#include "document/character_set.h"

CharacterSet romCharacterSet(int32_t charset) {
    CharacterSet set;
    set.name = charset == CharsetLower ? "lower" : "upper";
    buildGlyphs(set.glyphs.data(), charset);
    return set;
}
