#include "app/editor_session.h"

// Everything the editor knows: the document, the shown screen, the history, the tools, the views' tables.
EditingSession session;
