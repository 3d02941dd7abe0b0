// Start-up, the window's geometry and the one exit path.
#pragma once
#include <cstdint>

constexpr int32_t MainWindowWidth = 896;

// Brings the picture, the window and both views into their first state.
void startUp();
// Keeps the picture among the recovered ones, releases the glyph set and the picture, tears the
// window down and ends with status 0.
[[noreturn]] void exitProgram();
