// A screen read from a file made the shown one.
#pragma once

struct EditingSession;
struct Screen;

// The shown screen takes the screen's cells and background as one step of the history, and the selection
// goes. Neither view is redrawn.
void installLoadedScreen(EditingSession& session, const Screen& screen);
