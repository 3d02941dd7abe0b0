#include "app/menu_commands.h"

#include "app/menu_bar.h"
#include "app/startup.h"
#include "file/clipboard_commands.h"
#include "file/file_commands.h"
#include "file/import_export.h"
#include "model/background_colour.h"
#include "model/brush.h"
#include "model/cell_edits.h"
#include "model/editor_state.h"
#include "model/history.h"
#include "model/selection.h"
#include "model/text_tool.h"
#include "platform/window.h"
#include "view/glyph_set.h"
#include "view/picker_view.h"
#include "view/screen_view.h"

// The picture and its background as the history left them, shown like any other change.
static void showHistoryStep() {
    updateBackgroundMenu();
    renderScreenView();
}

void chooseCharset(int32_t charset) {
    setMenuCheck(MenuLower, charset == CharsetLower);
    setMenuCheck(MenuUpper, charset == CharsetUpper);
    editor.charset = charset;
    buildGlyphSet();
    renderScreenView();
    renderPickerView();
}

// Redraws nothing, as the specified tools do.
static void chooseTool(int32_t id) {
    if (id != ToolText) dropTextCursor();
    putBrushAway();
    editor.toolMode = id;
}

void handleMenuCommand(int32_t id) {
    if (id >= MenuBackgroundBase && id < MenuBackgroundBase + 16) {
        setBackgroundColour(id - MenuBackgroundBase);
        updateBackgroundMenu();
        renderScreenView();
        return;
    }
    switch (id) {
        case MenuOpen:
            openCommand();
            break;
        case MenuSave:
            saveCommand();
            break;
        case MenuImport:
            importCommand();
            break;
        case MenuExport:
            exportCommand();
            break;
        case MenuClose:
            exitProgram();
            break;
        case MenuLower:
            chooseCharset(CharsetLower);
            break;
        case MenuUpper:
            chooseCharset(CharsetUpper);
            break;
        case MenuPen:
        case MenuLine:
        case MenuFill:
        case MenuText:
        case MenuSelect:
            chooseTool(id);
            break;
        case MenuClearScreen:
            clearScreen();
            renderScreenView();
            break;
        case MenuUndo:
            if (undoLastStep()) showHistoryStep();
            break;
        case MenuRedo:
            if (redoNextStep()) showHistoryStep();
            break;
        case MenuCut:
            cutCommand();
            break;
        case MenuCopy:
            copyCommand();
            break;
        case MenuPaste:
            pasteCommand();
            break;
        case MenuSelectAll:
            selectWholeGrid();
            break;
        default:
            break;
    }
}
