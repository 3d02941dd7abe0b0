/*
 * Builds the four menus and their shortcuts once, then keeps the Mode menu's marks and the Edit
 * menu's greying in step with the global session after each event. Both updates run last in
 * buildMenuBar, after every item they touch exists.
 */
#include "app/menu_bar.h"

#include <string>

#include "app/edit_steps.h"
#include "app/editor_session.h"
#include "file/clipboard_commands.h"
#include "model/history.h"
#include "platform/window.h"

void buildMenuBar() {
    addMenuTitle("File");
    addMenuItem(MenuOpen, "Open\tCtrl+O");
    addMenuItem(MenuSave, "Save\tCtrl+S");
    addMenuItem(MenuImport, "Import...\tCtrl+I");
    addMenuItem(MenuExport, "Export...\tCtrl+E");
    addMenuSeparator();
    addMenuItem(MenuClose, "Close\tCtrl+Q");

    addMenuTitle("Edit");
    addMenuItem(MenuUndo, "Undo\tCtrl+Z");
    addMenuItem(MenuRedo, "Redo\tCtrl+Y");
    addMenuSeparator();
    addMenuItem(MenuCut, "Cut\tCtrl+X");
    addMenuItem(MenuCopy, "Copy\tCtrl+C");
    addMenuItem(MenuPaste, "Paste\tCtrl+V");
    addMenuSeparator();
    addMenuItem(MenuSelectAll, "Select all\tCtrl+A");

    addMenuTitle("Mode");
    addMenuItem(MenuLower, "Lower");
    addMenuItem(MenuUpper, "Upper");
    openSubmenu("Background");
    // The item ids run from MenuBackgroundBase + 0 to + 15, the range that handleMenuCommand tests
    // for, so background 3 is id 18.
    for (int32_t n = 0; n < 16; ++n) addMenuItem(MenuBackgroundBase + n, std::to_string(n));
    closeSubmenu();

    addMenuTitle("Draw");
    addMenuItem(MenuPen, "Pen");
    addMenuItem(MenuLine, "line");
    addMenuItem(MenuFill, "fill");
    addMenuItem(MenuText, "Text");
    addMenuItem(MenuSelect, "Select");
    addMenuSeparator();
    addMenuItem(MenuClearScreen, "Clear screen");

    addShortcut('O', MenuOpen);
    addShortcut('S', MenuSave);
    addShortcut('Q', MenuClose);
    addShortcut('Z', MenuUndo);
    addShortcut('Y', MenuRedo);
    // Shift with Z also raises Redo, beside the plain Y shortcut.
    addShiftShortcut('Z', MenuRedo);
    addShortcut('I', MenuImport);
    addShortcut('E', MenuExport);
    addShortcut('X', MenuCut);
    addShortcut('C', MenuCopy);
    addShortcut('V', MenuPaste);
    addShortcut('A', MenuSelectAll);

    updateModeMenu();
    updateEditMenu();
}

// Asked after every event, so only a mark that changes is set.
static void markMenuItem(int32_t id, bool checked) {
    if (menuChecked(id) != checked) setMenuCheck(id, checked);
}

void updateModeMenu() {
    const Screen& screen = shownScreen(session);
    markMenuItem(MenuLower, screen.charset == CharsetLower);
    markMenuItem(MenuUpper, screen.charset == CharsetUpper);
    for (int32_t n = 0; n < 16; ++n) markMenuItem(MenuBackgroundBase + n, n == screen.background);
}

void updateEditMenu() {
    // A typed run still open is finished by the Undo or Redo it raises; once it has changed a cell, that
    // finish keeps it as a step and drops the steps Redo would have redone.
    const bool typedChanges = typingRunOpen(session) && reportedChangesDiffer(session);
    // For example, a typed run that changed a cell with nothing else on the history enables Undo
    // and greys Redo, even when canRedo is true.
    setMenuEnabled(MenuUndo, canUndo(session) || typedChanges);
    setMenuEnabled(MenuRedo, canRedo(session) && !typedChanges);
    // Cut is offered exactly when Copy is, since both follow canCopy.
    setMenuEnabled(MenuCut, canCopy(session));
    setMenuEnabled(MenuCopy, canCopy(session));
    setMenuEnabled(MenuPaste, canPaste());
}
