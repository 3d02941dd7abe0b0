// One event posted and routed the way the event loop does, for tests on the fake platform.
#pragma once
#include <cstdint>

#include "app/event_loop.h"
#include "platform/events.h"

inline void routeViewEvent(CanvasId view, ViewEventType type, const ViewEventData& data) {
    postViewEvent(view, type, data);
    takeNextEvent();
    routeEvent();
}

inline void routeMenu(int32_t id) {
    postMenuEvent(id);
    takeNextEvent();
    routeEvent();
}
