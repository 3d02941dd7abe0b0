// The cells of a line between two cells, in the order the line tool plots them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The error term stays within ±3/2 of the longer distance and its double and the partly updated term
// within ±3 times it, so up to this distance 16 bits hold every intermediate exactly.
constexpr int32_t LongestExact16BitLine = INT16_MAX / 3;

template <typename Int, typename Visit>
void stepLineIn(Int x1, Int y1, Int x2, Int y2, Visit visit) {
    const Int dx = static_cast<Int>(x2 > x1 ? x2 - x1 : x1 - x2);
    const Int dy = static_cast<Int>(y2 > y1 ? y2 - y1 : y1 - y2);
    const Int sx = static_cast<Int>(x2 > x1 ? 1 : (x2 < x1 ? -1 : 0));
    const Int sy = static_cast<Int>(y2 > y1 ? 1 : (y2 < y1 ? -1 : 0));
    Int err = static_cast<Int>(dx - dy);
    Int x = x1;
    Int y = y1;
    for (;;) {
        visit(int32_t(x), int32_t(y));
        const Int e2 = static_cast<Int>(2 * err);
        if (e2 > -dy) {
            err = static_cast<Int>(err - dy);
            x = static_cast<Int>(x + sx);
        }
        if (e2 < dx) {
            err = static_cast<Int>(err + dx);
            y = static_cast<Int>(y + sy);
        }
        if (x == x2 && y == y2) break;
    }
    visit(int32_t(x2), int32_t(y2));
}

// Hands each cell of the line from (x1, y1) to (x2, y2) to `visit(column, row)` in drawing order, the end
// cell last, in 16-bit arithmetic.
template <typename Visit>
void stepLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Visit visit) {
    const int32_t longer = std::max(std::abs(int32_t{x2} - x1), std::abs(int32_t{y2} - y1));
    if (longer <= LongestExact16BitLine) {
        stepLineIn<int16_t>(x1, y1, x2, y2, visit);
    } else {
        // Ends this far apart never come from the views, but 16 bits would wrap and could loop for
        // ever; the same stepping in 32 bits still ends after the longer distance.
        stepLineIn<int32_t>(x1, y1, x2, y2, visit);
    }
}
