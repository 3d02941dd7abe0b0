// The fill tool: paints the connected space cells around the clicked cell.
#pragma once
#include <cstdint>

struct EditingSession;

// Fills from the cell and redraws; false, with nothing changed, when the selected character is a space,
// which the caller tells the user.
bool fillToolClick(EditingSession& session, int32_t column, int32_t row);
// Plots the start cell and every space cell joined to it horizontally or vertically; no redraw.
void floodFill(EditingSession& session, int32_t column, int32_t row);
