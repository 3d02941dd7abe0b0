// Drawing what an event asked for, once it is routed.
#pragma once

struct EditingSession;

// Draws each view as often as the event asked, then forgets the requests.
void drawPendingViews(EditingSession& session);
