// Readable names for parameterised test cases. GoogleTest takes letters, digits and underscores only.
#pragma once
#include <cctype>
#include <cstdint>
#include <string>

#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "platform/events.h"

// The parts of a name one after the other.
template <typename... Parts>
std::string caseName(const Parts&... parts) {
    std::string name;
    ((name += parts), ...);
    return name;
}

// Any text as a name: every other character becomes an underscore ("light blue" gives "light_blue").
inline std::string nameText(const std::string& text) {
    std::string name = text;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// A number as a name: 12 gives "12", -5 gives "minus5".
inline std::string numberName(int64_t value) {
    return value < 0 ? caseName("minus", std::to_string(uint64_t(-(value + 1)) + 1)) : std::to_string(value);
}

inline std::string charsetName(int32_t charset) { return charset == CharsetLower ? "Lower" : "Upper"; }

inline std::string viewEventTypeName(ViewEventType type) {
    switch (type) {
        case PointerEnter: return "PointerEnter";
        case PointerMove: return "PointerMove";
        case PointerLeave: return "PointerLeave";
        case LeftClick: return "LeftClick";
        case RightClick: return "RightClick";
        case KeyDown: return "KeyDown";
        case MiddleClick: return "MiddleClick";
        case LeftPress: return "LeftPress";
    }
    return caseName("Type", numberName(type));
}

inline std::string menuIdName(int32_t id) {
    static const char* const Items[] = {"Open", "Save", "Close",       "Lower", "Upper", "Pen",
                                        "Line", "Fill", "ClearScreen", "Undo",  "Redo"};
    if (id >= MenuOpen && id <= MenuRedo) return Items[id];
    if (id == MenuImport) return "Import";
    if (id == MenuExport) return "Export";
    if (id == MenuCut) return "Cut";
    if (id == MenuCopy) return "Copy";
    if (id == MenuPaste) return "Paste";
    if (id == MenuSelectAll) return "SelectAll";
    if (id == MenuText) return "Text";
    if (id == MenuSelect) return "Select";
    if (id >= MenuBackgroundBase && id < MenuBackgroundBase + 16)
        return caseName("Background", std::to_string(id - MenuBackgroundBase));
    return caseName("Item", numberName(id));
}

// A point as a name: "x200_y40", "xminus30_yminus10".
inline std::string pointName(int64_t x, int64_t y) { return caseName("x", numberName(x), "_y", numberName(y)); }
