/*
 * Carries out each menu command on the global session. Files from Open and Import are installed as
 * dropped ones are, and a tool choice only changes the tool mode. A change to the picture asks for
 * a screen redraw, which finishEvent carries out once the event is routed. Background items are
 * recognised by their id range before the switch.
 */
#include "app/menu_commands.h"

#include "app/charset_choice.h"
#include "app/editor_session.h"
#include "app/loaded_files.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "file/clipboard_commands.h"
#include "file/file_commands.h"
#include "file/import_export.h"
#include "model/background_colour.h"
#include "model/brush.h"
#include "model/cell_edits.h"
#include "model/history.h"
#include "model/selection.h"
#include "model/text_tool.h"

// Redraws nothing, as the specified tools do.
static void chooseTool(int32_t id) {
    // Leaving the text tool drops its cursor, and choosing Text again keeps it, while the brush is
    // put away on any tool choice.
    if (id != ToolText) dropTextCursor(session);
    putBrushAway(session);
    session.editor.toolMode = id;
}

void handleMenuCommand(int32_t id) {
    // Ids 15 to 30 give backgrounds 0 to 15, so id 20 sets background 5.
    if (id >= MenuBackgroundBase && id < MenuBackgroundBase + 16) {
        setBackgroundColour(session, id - MenuBackgroundBase);
        requestScreenViewDraw(session);
        return;
    }
    switch (id) {
        case MenuOpen:
            installLoadedFile(session, openCommand(session));
            break;
        case MenuSave:
            saveCommand(session);
            break;
        case MenuImport:
            installLoadedFile(session, importCommand(session));
            break;
        case MenuExport:
            exportCommand(session);
            break;
        case MenuClose:
            exitProgram();
            break;
        case MenuLower:
            chooseCharset(session, CharsetLower);
            break;
        case MenuUpper:
            chooseCharset(session, CharsetUpper);
            break;
        case MenuPen:
        case MenuLine:
        case MenuFill:
        case MenuText:
        case MenuSelect:
            chooseTool(id);
            break;
        case MenuClearScreen:
            clearScreen(session);
            requestScreenViewDraw(session);
            break;
        case MenuUndo:
            // The picture and its background as the history left them, shown like any other change.
            if (undoLastStep(session)) requestScreenViewDraw(session);
            break;
        case MenuRedo:
            // A Redo that found no step asks for no redraw, just as Undo does above.
            if (redoNextStep(session)) requestScreenViewDraw(session);
            break;
        // Cut, Copy, Paste and Select all request no redraw here.
        case MenuCut:
            cutCommand(session);
            break;
        case MenuCopy:
            copyCommand(session);
            break;
        case MenuPaste:
            pasteCommand(session);
            break;
        case MenuSelectAll:
            selectWholeGrid(session);
            break;
        default:
            break;
    }
}
