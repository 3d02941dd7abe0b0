/*
 * Waits for events forever and sends each to the handler its kind names, between beginEventStep
 * and endEventStep so the history can group it into steps. After each real event, the requested
 * draws run and the Edit and Mode menus are set again.
 */
#include "app/event_loop.h"

#include "app/edit_steps.h"
#include "app/editor_session.h"
#include "app/loaded_files.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "app/picker_view_events.h"
#include "app/screen_view_events.h"
#include "app/startup.h"
#include "app/view_drawing.h"
#include "file/import_export.h"
#include "platform/events.h"
#include "platform/keyboard_state.h"

void runEventLoop() {
    for (;;) {
        waitEvent();
        // Tested after every return of the wait, so holding Escape ends the program even unfocused.
        if (isEscapeDown()) exitProgram();
        routeEvent();
    }
}

void routeEvent() {
    const Event& event = currentEvent();
    beginEventStep(session, event);
    switch (event.kind) {
        case DropEvent:
            // A dropped file loads as Open or Import does, and a file that fails to load leaves
            // the picture as it was.
            installLoadedFile(session, loadOrImportFile(session, event.dropText));
            break;
        case ViewEvent:
            if (event.view == ScreenCanvas)
                handleScreenViewEvent();
            else
                handlePickerEvent();
            break;
        case MenuEvent:
            handleMenuCommand(event.menuId);
            break;
        case CloseEvent:
            exitProgram();
            break;
        case NoEvent:
            break;
    }
    // The step closes only after the handler has run, so whatever the handler changed falls inside
    // it.
    endEventStep(session, event);
    if (event.kind != NoEvent) finishEvent();
}

void finishEvent() {
    drawPendingViews(session);
    updateEditMenu();
    updateModeMenu();
}
