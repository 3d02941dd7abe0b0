// The left canvas: the picture at double size with what lies over it (a pending line, the brush, the text
// cursor, the selection), the dotted cell grid and the pointer outline.
#pragma once

struct EditingSession;

constexpr int ScreenViewWidth = 640;

// Redraws the whole screen view from the shown screen and the tools' state, and shows it.
void renderScreenView(const EditingSession& session);
