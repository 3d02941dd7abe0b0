// The colour the whole picture is shown on.
#pragma once
#include <cstdint>

struct EditingSession;

// Sets the shown screen's background as an edit, which the history keeps; redraws nothing.
void setBackgroundColour(EditingSession& session, int32_t colour);
