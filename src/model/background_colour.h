// The colour the whole picture is shown on.
#pragma once
#include <cstdint>

// Sets backgroundColour as an edit of the picture, which the history keeps; redraws nothing.
void setBackgroundColour(int32_t colour);
