#include "app/edit_steps.h"

#include "model/history.h"

// A drag's step stays open from its first move until an event that does not belong to it.
static bool dragStepOpen = false;

// Moves of the screen view with the left button held, including the leaving and coming back that the
// window system may report while the view holds the pointer.
static bool dragsOn(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && (event.data.buttons & ButtonLeft) &&
           (event.type == PointerMove || event.type == PointerEnter || event.type == PointerLeave);
}

static bool endsDrag(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == LeftClick;
}

void beginEventStep(const Event& event) {
    // The wait returns without an event for every window-system message, many of them within a drag.
    if (event.kind == NoEvent) return;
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

void resetEventSteps() { dragStepOpen = false; }
