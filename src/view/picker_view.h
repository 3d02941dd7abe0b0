// The right canvas: the 256 characters in picker order, the colour bar and their marks.
#pragma once
#include <cstdint>

struct EditingSession;

constexpr int PickerViewWidth = 256;
constexpr int PickerViewHeight = 272;
constexpr int32_t PickerColumns = 16;
constexpr int32_t PickerGlyphRows = 16;
constexpr int32_t ColourBarRow = 16;

// Redraws the whole picker view, with the green outline at the cell under the current event's pointer.
void renderPickerView(EditingSession& session);
// The pointer has left: its green outline is covered in black and the selection mark drawn again.
void coverPickerHoverMark(const EditingSession& session);
