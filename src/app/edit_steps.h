// Which events make one step of the history: each routed event is one, except that a pen drag (every
// move while the left button is held, and the click that ends it) is one step however many cells it paints,
// and so is everything typed with the text tool after one placement of its cursor.
#pragma once
#include "platform/events.h"

struct EditingSession;

// Around the routing of one event.
void beginEventStep(EditingSession& session, const Event& event);
void endEventStep(EditingSession& session, const Event& event);
// A typed run of the text tool is under way: its step stays open until the next event that ends it.
bool typingRunOpen(const EditingSession& session);
// No step open and no drag under way, as at start-up.
void resetEventSteps(EditingSession& session);
