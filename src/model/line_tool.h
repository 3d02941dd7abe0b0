// The line tool: a first click sets the anchor, moves preview the line, a second click draws it.
#pragma once
#include <cstdint>

#include "model/line_steps.h"

struct EditingSession;

void lineToolClick(EditingSession& session, int32_t column, int32_t row);
// Asks for the screen view drawn with the line from the pointer cell to the anchor laid over the picture,
// which is not changed.
void previewLine(EditingSession& session, int32_t column, int32_t row);
// Plots the cells from (x1, y1) to (x2, y2) in 16-bit arithmetic; no redraw.
void drawLine(EditingSession& session, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
