/*
 * Records the old background before changing it, so the history holds it.
 */
#include "model/background_colour.h"

#include "model/editing_session.h"
#include "model/history.h"

void setBackgroundColour(EditingSession& session, int32_t colour) {
    recordBackgroundChange(session);
    shownScreen(session).background = colour;
}
