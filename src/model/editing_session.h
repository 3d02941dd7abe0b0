// Everything the editor knows, in one record: the document and which screen is shown, its history, the
// tools' state, the views' glyph set and palette, where the file dialogs start, and what the event being
// handled left to draw. Procedures take the session they act on; the process has one (app/).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"
#include "model/brush.h"
#include "model/editor_state.h"
#include "model/history.h"
#include "model/selection.h"
#include "model/text_tool.h"
#include "platform/dialogs.h"

// What an event asked to have drawn; the event loop draws it once the event is routed.
struct PendingDraws {
    int32_t screenView = 0;         // whole redraws, each made (an edit that shows twice still does)
    int32_t pickerView = 0;
    bool pickerHoverCover = false;  // the leaving pointer's mark covered, the rest of the picker kept
    bool linePreview = false;       // the pending line from this cell to the anchor, over the picture
    int32_t previewColumn = 0;
    int32_t previewRow = 0;
};

struct EditingSession {
    Document document = documentOfScreen(blankScreen());
    int32_t shownScreen = 0;
    History history;  // the document's changes, to undo and redo
    EditorState editor;
    TextCursor textCursor;
    Selection selection;
    Brush brush;
    bool dragStepOpen = false;    // a pen drag's step stays open from its first move until its click
    bool typingStepOpen = false;  // a typed run's, from its first key until an event that ends it
    uint8_t* glyphSet = nullptr;  // the views' 256 glyphs of the shown screen's set; obtained at start-up
    uint32_t palette[16] = {};    // the views' colours, filled at start-up
    std::string lastDirectory;    // where the open and save dialogs start; ends in a separator or is empty
    std::vector<DialogChoice> importChoices;  // the Import dialog's choices for images, kept until the program ends
    int32_t menuFrameHeight = 0;  // menu-bar height plus dialog frame: the screen view reaches this far below the picture
    int32_t lastHoverColumn = 0;  // the picker cell the last redraw outlined in green
    int32_t lastHoverRow = 0;
    PendingDraws pendingDraws;
};

inline Screen& shownScreen(EditingSession& session) { return session.document.screens[size_t(session.shownScreen)]; }
inline const Screen& shownScreen(const EditingSession& session) {
    return session.document.screens[size_t(session.shownScreen)];
}

// Asks for one whole redraw of a view once the event is routed.
inline void requestScreenViewDraw(EditingSession& session) { ++session.pendingDraws.screenView; }
inline void requestPickerViewDraw(EditingSession& session) { ++session.pendingDraws.pickerView; }
