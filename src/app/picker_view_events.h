// Events of the picker view: hover, leave and selection clicks.
#pragma once

// Handles the current event of the picker canvas.
void handlePickerEvent();
