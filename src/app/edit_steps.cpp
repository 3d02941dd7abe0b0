#include "app/edit_steps.h"

#include "model/editing_session.h"
#include "model/history.h"

// Moves of the screen view with the left button held, including the leaving and coming back that the
// window system may report while the view holds the pointer.
static bool dragsOn(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && (event.data.buttons & ButtonLeft) &&
           (event.type == PointerMove || event.type == PointerEnter || event.type == PointerLeave);
}

static bool endsDrag(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == LeftClick;
}

static bool typesText(const EditingSession& session, const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == KeyDown &&
           session.editor.toolMode == ToolText && textCursorPlaced(session.textCursor) && event.data.key != KeyInsert &&
           event.data.key != KeyDelete;
}

// Between two typed keys: moves over the views and picker clicks (a new colour) change no cell.
static bool continuesTyping(const EditingSession& session, const Event& event) {
    if (typesText(session, event)) return true;
    if (event.kind != ViewEvent) return false;
    if (event.view != ScreenCanvas) return true;
    return event.type == PointerEnter || event.type == PointerMove || event.type == PointerLeave;
}

bool typingRunOpen(const EditingSession& session) { return session.typingStepOpen; }

void beginEventStep(EditingSession& session, const Event& event) {
    bool& typingStepOpen = session.typingStepOpen;
    bool& dragStepOpen = session.dragStepOpen;
    // The wait returns without an event for every window-system message, many of them within a drag.
    if (event.kind == NoEvent) return;
    if (typingStepOpen && !continuesTyping(session, event)) {
        typingStepOpen = false;
        endStep(session);
    }
    if (typesText(session, event) && !typingStepOpen) {
        typingStepOpen = true;
        beginStep(session);
    }
    if (dragStepOpen && !dragsOn(event) && !endsDrag(event)) {
        dragStepOpen = false;
        endStep(session);
    }
    if (dragsOn(event) && !dragStepOpen) {
        dragStepOpen = true;
        beginStep(session);
    }
    beginStep(session);
}

void endEventStep(EditingSession& session, const Event& event) {
    bool& dragStepOpen = session.dragStepOpen;
    if (event.kind == NoEvent) return;
    endStep(session);
    if (dragStepOpen && endsDrag(event)) {
        dragStepOpen = false;
        endStep(session);
    }
}

void resetEventSteps(EditingSession& session) {
    session.dragStepOpen = false;
    session.typingStepOpen = false;
}
