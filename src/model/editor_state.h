// What an edit puts into the picture, the tool, the pending line and the pointer cell.
#pragma once
#include <cstdint>

// The values equal the identifiers of the Draw menu items.
enum ToolMode : int32_t { ToolPen = 5, ToolLine = 6, ToolFill = 7, ToolText = 33, ToolSelect = 34 };
// The background a new picture starts on (blue).
constexpr int32_t DefaultBackgroundColour = 6;

struct EditorState {
    int32_t selectedIndex = 0;    // picker index 0..255, not a screen code
    int32_t selectedColour = 14;  // 0..15
    int32_t toolMode = ToolPen;
    int32_t anchorColumn = -1;    // -1, -1: no line pending
    int32_t anchorRow = -1;
    int32_t pointerColumn = 0;    // the cell under the pointer for the event being handled
    int32_t pointerRow = 0;
};
