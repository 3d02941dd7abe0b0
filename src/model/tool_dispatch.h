// The screen view's left click and pointer move, handed to the active tool.
#pragma once
#include <cstdint>

struct EditingSession;

// False when the click was refused (a fill with a space), which the caller tells the user.
bool toolClick(EditingSession& session, int32_t column, int32_t row);
void toolMove(EditingSession& session, int32_t column, int32_t row, bool leftButtonHeld);
