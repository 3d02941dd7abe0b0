// The cell under a pointer position, the same rule for both views.
#pragma once
#include <cstdint>

// A cell is 16 pixels square; the division truncates toward zero, so -15..-1 give cell 0.
constexpr int32_t pointerCell(int32_t pixel) { return pixel / 16; }
