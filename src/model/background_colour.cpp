#include "model/background_colour.h"

#include "model/editor_state.h"
#include "model/history.h"

void setBackgroundColour(int32_t colour) {
    recordBackgroundChange();
    editor.backgroundColour = colour;
}
