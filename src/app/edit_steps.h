// Which events make one step of the history: each routed event is one, except that a pen drag (every
// move while the left button is held, and the click that ends it) is one step however many cells it paints.
#pragma once
#include "platform/events.h"

// Around the routing of one event.
void beginEventStep(const Event& event);
void endEventStep(const Event& event);
// No step open and no drag under way, as at start-up.
void resetEventSteps();
