// The menu bar: File, Edit, Mode (with the Background submenu) and Draw.
#pragma once
#include <cstdint>

enum MenuId : int32_t {
    MenuOpen = 0,
    MenuSave = 1,
    MenuClose = 2,
    MenuLower = 3,
    MenuUpper = 4,
    MenuPen = 5,
    MenuLine = 6,
    MenuFill = 7,
    MenuClearScreen = 8,
    MenuUndo = 9,
    MenuRedo = 10,
    MenuImport = 11,
    MenuExport = 12,
    MenuCut = 13,
    MenuCopy = 14,
    MenuBackgroundBase = 15,  // 15..30: background 0..15
    MenuPaste = 31,
    MenuSelectAll = 32,
    MenuText = 33,
    MenuSelect = 34,
};

// Builds the menus, their shortcuts, the initial check marks and the greying of Undo and Redo.
void buildMenuBar();
// Greys Undo and Redo when there is nothing to undo or redo, Cut and Copy without a selection, and Paste
// while the clipboard holds nothing to paste.
void updateEditMenu();
// The Mode menu's check marks from the shown screen: its character set, and the background item that equals
// its background (none above 15).
void updateModeMenu();
