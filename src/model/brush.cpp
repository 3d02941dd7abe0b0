#include "model/brush.h"

#include <algorithm>
#include <cstring>

#include "model/history.h"
#include "model/screen_buffer.h"
#include "view/screen_view.h"

CellBlock brush;
int32_t brushColumn = 0;
int32_t brushRow = 0;

bool brushPresent() { return !cellBlockEmpty(brush); }

void takeUpBrush(const CellBlock& cells) {
    brush = cells;
    renderScreenView();
}

// Calls `write(cell, brushCell)` for every brush cell that lands in the grid with its top-left at (column, row).
template <typename Write>
static void forBrushCellsInGrid(int32_t column, int32_t row, Write write) {
    const int32_t firstColumn = std::max(0, -column), lastColumn = std::min(brush.columns, GridColumns - column);
    const int32_t firstRow = std::max(0, -row), lastRow = std::min(brush.rows, GridRows - row);
    for (int32_t y = firstRow; y < lastRow; ++y)
        for (int32_t x = firstColumn; x < lastColumn; ++x)
            write(cellIndex(column + x, row + y), size_t(y * brush.columns + x));
}

void stampBrush(int32_t column, int32_t row) {
    forBrushCellsInGrid(column, row, [](int32_t cell, size_t from) {
        recordCellChange(cell);
        screen->codePlane[cell] = brush.codes[from];
        screen->colourPlane[cell] = brush.colours[from];
    });
    renderScreenView();
}

void putBrushAway() { brush = CellBlock(); }

void composeBrushOver(const uint8_t* codes, const uint8_t* colours, int32_t column, int32_t row, uint8_t* shownCodes,
                      uint8_t* shownColours) {
    std::memcpy(shownCodes, codes, CellCount);
    std::memcpy(shownColours, colours, CellCount);
    forBrushCellsInGrid(column, row, [&](int32_t cell, size_t from) {
        shownCodes[cell] = brush.codes[from];
        shownColours[cell] = brush.colours[from];
    });
}
