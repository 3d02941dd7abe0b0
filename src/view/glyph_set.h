// The views' 256 glyphs of the shown screen's character set.
#pragma once

struct EditingSession;

// Glyph of screen code c is bytes c·8 .. c·8 + 7 of session.glyphSet; obtained at start-up, released at exit.
void allocateGlyphSet(EditingSession& session);
void releaseGlyphSet(EditingSession& session);
// Rewrites all 2048 bytes from the document's set that the shown screen is drawn in.
void buildGlyphSet(EditingSession& session);
