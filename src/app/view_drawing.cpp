/*
 * Carries out an event's draw requests: the hover cover first, then each view as many times as
 * counted, and then it clears every request.
 */
#include "app/view_drawing.h"

#include "model/editing_session.h"
#include "view/picker_view.h"
#include "view/screen_view.h"

void drawPendingViews(EditingSession& session) {
    PendingDraws& pending = session.pendingDraws;
    if (pending.pickerHoverCover) coverPickerHoverMark(session);
    for (int32_t draw = 0; draw < pending.screenView; ++draw) renderScreenView(session);
    for (int32_t draw = 0; draw < pending.pickerView; ++draw) renderPickerView(session);
    pending = PendingDraws();
}
