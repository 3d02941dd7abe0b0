// The C64 text screen: 40 × 25 cells, each a screen code and a colour, on one background.
#pragma once
#include <cstdint>

constexpr int32_t GridColumns = 40;
constexpr int32_t GridRows = 25;
constexpr int32_t CellCount = GridColumns * GridRows;
constexpr int32_t PictureImageBytes = 2 * CellCount;  // both planes, codes first
constexpr uint8_t BlankCode = 32;
constexpr uint8_t BlankColour = 14;

inline bool cellInGrid(int32_t column, int32_t row) {
    return column >= 0 && column < GridColumns && row >= 0 && row < GridRows;
}
inline int32_t cellIndex(int32_t column, int32_t row) { return column + GridColumns * row; }
