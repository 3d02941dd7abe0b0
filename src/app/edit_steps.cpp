#include "app/edit_steps.h"

#include "model/editor_state.h"
#include "model/history.h"
#include "model/text_tool.h"

// A drag's step stays open from its first move until an event that does not belong to it.
static bool dragStepOpen = false;
// So does a typed run's, from its first key until an event that may change the picture otherwise.
static bool typingStepOpen = false;

// Moves of the screen view with the left button held, including the leaving and coming back that the
// window system may report while the view holds the pointer.
static bool dragsOn(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && (event.data.buttons & ButtonLeft) &&
           (event.type == PointerMove || event.type == PointerEnter || event.type == PointerLeave);
}

static bool endsDrag(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == LeftClick;
}

static bool typesText(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == KeyDown &&
           editor.toolMode == ToolText && textCursorPlaced() && event.data.key != KeyInsert &&
           event.data.key != KeyDelete;
}

// Between two typed keys: moves over the views and picker clicks (a new colour) change no cell.
static bool continuesTyping(const Event& event) {
    if (typesText(event)) return true;
    if (event.kind != ViewEvent) return false;
    if (event.view != ScreenCanvas) return true;
    return event.type == PointerEnter || event.type == PointerMove || event.type == PointerLeave;
}

bool typingRunOpen() { return typingStepOpen; }

void beginEventStep(const Event& event) {
    // The wait returns without an event for every window-system message, many of them within a drag.
    if (event.kind == NoEvent) return;
    if (typingStepOpen && !continuesTyping(event)) {
        typingStepOpen = false;
        endStep();
    }
    if (typesText(event) && !typingStepOpen) {
        typingStepOpen = true;
        beginStep();
    }
    if (dragStepOpen && !dragsOn(event) && !endsDrag(event)) {
        dragStepOpen = false;
        endStep();
    }
    if (dragsOn(event) && !dragStepOpen) {
        dragStepOpen = true;
        beginStep();
    }
    beginStep();
}

void endEventStep(const Event& event) {
    if (event.kind == NoEvent) return;
    endStep();
    if (dragStepOpen && endsDrag(event)) {
        dragStepOpen = false;
        endStep();
    }
}

void resetEventSteps() {
    dragStepOpen = false;
    typingStepOpen = false;
}
