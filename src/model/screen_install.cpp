/*
 * Copies a loaded screen over the shown one within one history step, reported whole beforehand, so
 * a single undo restores the previous picture.
 */
#include "model/screen_install.h"

#include "model/editing_session.h"
#include "model/history.h"
#include "model/selection.h"

void installLoadedScreen(EditingSession& session, const Screen& screen) {
    beginStep(session);
    recordWholePicture(session);
    Screen& shown = shownScreen(session);
    shown.codes = screen.codes;
    shown.colours = screen.colours;
    shown.background = screen.background;
    endStep(session);
    dropSelection(session);
}
