#include "app/charset_choice.h"

#include "model/editing_session.h"
#include "view/glyph_set.h"

void chooseCharset(EditingSession& session, int32_t charset) {
    shownScreen(session).charset = charset;
    buildGlyphSet(session);
    requestScreenViewDraw(session);
    requestPickerViewDraw(session);
}
