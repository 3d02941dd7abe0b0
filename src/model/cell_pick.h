// Pick: a cell's character and colour become the selection, as if clicked in the picker.
#pragma once
#include <cstdint>

struct EditingSession;

// Selects the picker index that shows the cell's code in the shown screen's set, and the cell's colour (its
// low four bits), then redraws the picker; the picture is unchanged. A cell outside the grid is ignored.
void pickCell(EditingSession& session, int32_t column, int32_t row);
