// The process's one editing session, which every event is routed to.
#pragma once
#include "model/editing_session.h"

extern EditingSession session;
