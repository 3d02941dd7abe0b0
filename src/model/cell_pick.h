// Pick: a cell's character and colour become the selection, as if clicked in the picker.
#pragma once
#include <cstdint>

// Selects the picker index that shows the cell's code in the current set, and the cell's colour (its low
// four bits), then redraws the picker; the picture is unchanged. A cell outside the grid is ignored.
void pickCell(int32_t column, int32_t row);
