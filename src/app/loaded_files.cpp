/*
 * Makes a loaded file's first screen the picture, then asks for the redraws its flags name; a
 * named character set is switched through chooseCharset.
 */
#include "app/loaded_files.h"

#include "app/charset_choice.h"
#include "model/editing_session.h"
#include "model/screen_install.h"

void installLoadedFile(EditingSession& session, const LoadedFile& file) {
    if (!file.loaded) return;
    const Screen& screen = file.document.screens[0];
    installLoadedScreen(session, screen);
    if (file.redrawsPicker) requestPickerViewDraw(session);
    if (file.namesCharset)
        chooseCharset(session, screen.charset);
    else if (file.showsAtOnce)
        requestScreenViewDraw(session);
}
