// Random event storms through the real routing, checking after every event what must always hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "model/picker_order.h"
#include "platform/events.h"
#include "support/program_fixture.h"
#include "support/test_names.h"

namespace {

// Picks one of four ranges from random() % 6; the values 3, 4 and 5 all fall to the default, so
// half of all positions land in 0..679.
int32_t randomPosition(std::mt19937& random) {
    switch (random() % 6) {
        // Converts the full unsigned draw, so very large values and negative ones both occur.
        case 0: return int32_t(random());                               // anywhere at all
        case 1: return int32_t(random() % 2000) - 1000;                 // around and beyond both views
        case 2: return -int32_t(random() % 40);                         // just left of or above a view
        default: return int32_t(random() % 680);                        // inside a view or its strip
    }
}

// Splits one draw of 0..99 three ways: 0..7 makes a menu event, exactly 8 makes a drop event, and
// 9..99 makes a view event on one of the two canvases.
Event randomEvent(std::mt19937& random) {
    // Mixes named menu entries with raw numbers and with offsets from MenuBackgroundBase.
    static const int32_t menuIds[] = {MenuLower, MenuUpper, MenuPen, MenuLine, MenuFill, MenuClearScreen, MenuUndo,
                                      MenuRedo, MenuText, MenuSelect, MenuSelectAll, 40, 41, 42, -1,
                                      MenuBackgroundBase, MenuBackgroundBase + 6, MenuBackgroundBase + 15};
    // KeyInsert and KeyDelete each appear twice, so each comes up 2 times in 8 while every other
    // entry comes up once.
    static const int32_t keys[] = {KeyInsert, KeyDelete, KeyInsert, KeyDelete, KeyEscape, 65, 0, -1};
    // Starts as a pointer move on the screen canvas with all data zero; the branches below
    // overwrite only the fields their kind uses.
    Event event = {ViewEvent, ScreenCanvas, PointerMove, {0, 0, 0, 0, 0}, 0, {}};
    const uint32_t choice = random() % 100;
    if (choice < 8) {
        event.kind = MenuEvent;
        event.menuId = menuIds[random() % std::size(menuIds)];
        return event;
    }
    if (choice < 9) {
        event.kind = DropEvent;
        event.dropText = random() % 2 ? "/no/such/picture.rawtext" : "a\nb";
        return event;
    }
    // A nonzero remainder sends the event to the screen, so the screen gets two events in three.
    event.view = random() % 3 ? ScreenCanvas : PickerCanvas;
    // Draws 0..7, matching the eight names in describe's typeNames.
    event.type = ViewEventType(random() % 8);
    // The fields are, in order, pointerX, pointerY, buttons, key and modifiers, as describe prints
    // them. The key is nonzero only for KeyDown.
    event.data = {randomPosition(random), randomPosition(random), int32_t(random() % 8),
                  event.type == KeyDown ? keys[random() % std::size(keys)] : 0, int32_t(random() % 8)};
    // Typed characters for the text tool: letters, signs, ones that type nothing.
    static const int32_t characters[] = {0, 'a', 'Z', '@', '!', 0xA3, 0xE9, 0x2592, 8, 13};
    // This overwrites the character only after the data is built, so non-key events keep whatever
    // the initialiser gave it.
    if (event.type == KeyDown) event.data.character = characters[random() % std::size(characters)];
    return event;
}

// Builds the one-line text used in the failure report. typeNames is indexed by event.type, so it
// must keep the order of ViewEventType and hold all eight values randomEvent can draw.
std::string describe(const Event& event) {
    static const char* const typeNames[] = {"PointerEnter", "PointerMove", "PointerLeave", "LeftClick",
                                            "RightClick",   "KeyDown",     "MiddleClick",  "LeftPress"};
    std::ostringstream text;
    if (event.kind == MenuEvent) text << "menu " << event.menuId;
    else if (event.kind == DropEvent) text << "drop";
    else
        text << (event.view == ScreenCanvas ? "screen" : "picker") << " " << typeNames[event.type] << " at ("
             << event.data.pointerX << ", " << event.data.pointerY << ") buttons " << event.data.buttons << " key "
             << event.data.key << " modifiers " << event.data.modifiers;
    return text.str();
}

// Which cells an event may change, given the state before it.
bool changeAllowed(const Event& event, const Screen& before, const EditorState& state, std::string& why) {
    // Compares the screen after the event with the copy taken before it, cell by cell, and sets
    // why and returns false at the first cell whose change no rule allows.
    const uint8_t* oldCodes = before.codes.data();
    const uint8_t* oldColours = before.colours.data();
    // Uses the charset and selection from before the event, because the event may itself change
    // the selection.
    const uint8_t selectedCode = uint8_t(pickerCodeIn(before.charset, state.selectedIndex));
    const uint8_t selectedColour = uint8_t(state.selectedColour);
    const bool screenView = event.kind == ViewEvent && event.view == ScreenCanvas;
    // Cells are 16 pixels square, so (40, 35) gives column 2, row 2. Integer division truncates
    // toward zero, so x from -1 to -15 also gives column 0; cellInGrid decides whether the pair is
    // a real cell.
    const int32_t column = event.data.pointerX / 16;
    const int32_t row = event.data.pointerY / 16;
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        const bool codeChanged = shownScreen(session).codes[cell] != oldCodes[cell];
        const bool colourChanged = shownScreen(session).colours[cell] != oldColours[cell];
        if (!codeChanged && !colourChanged) continue;
        // True only for the cell under the pointer; drags and clicks may change that cell and no
        // other.
        const bool pointerCell = cellInGrid(column, row) && cell == cellIndex(column, row);
        // True when the cell now holds exactly the selected code and the selected colour.
        const bool paintedWithSelection =
            shownScreen(session).codes[cell] == selectedCode && shownScreen(session).colours[cell] == selectedColour;
        // Any event with no branch here, such as a drop or any other menu entry, changes no cell.
        // A right click may only blank the code under the pointer and keep its colour. A key press
        // may change anything with Insert or Delete; otherwise it may change cells only in the
        // text tool.
        bool allowed = false;
        // What undo and redo put back is checked against whole copies by the history's own storm.
        if (event.kind == MenuEvent && (event.menuId == MenuUndo || event.menuId == MenuRedo))
            allowed = true;
        else if (event.kind == MenuEvent && event.menuId == MenuClearScreen)
            allowed = shownScreen(session).codes[cell] == BlankCode && shownScreen(session).colours[cell] == BlankColour;
        else if (screenView && event.type == PointerMove)
            allowed = state.toolMode == ToolPen && (event.data.buttons & ButtonLeft) && pointerCell && paintedWithSelection;
        else if (screenView && event.type == RightClick)
            allowed = pointerCell && !colourChanged && shownScreen(session).codes[cell] == BlankCode;
        else if (screenView && event.type == LeftClick)
            // The text and select tools change no cell with a click.
            allowed = paintedWithSelection && (state.toolMode != ToolPen || pointerCell) &&
                      state.toolMode != ToolText && state.toolMode != ToolSelect;
        else if (screenView && event.type == KeyDown)
            // Typing writes in the selected colour; Backspace makes a space in the cell's own colour.
            allowed = event.data.key == KeyInsert || event.data.key == KeyDelete ||
                      (state.toolMode == ToolText &&
                       (shownScreen(session).colours[cell] == selectedColour || (!colourChanged && shownScreen(session).codes[cell] == BlankCode)));
        // The check stops at the first disallowed cell; why names its index.
        if (!allowed) {
            why = "cell " + std::to_string(cell) + " changed";
            return false;
        }
    }
    return true;
}

// Replays the events from a fresh start; returns the index of the first event after which an invariant fails, or -1.
int64_t firstFailure(const std::vector<Event>& events, std::string& why) {
    // Resets the program so every replay starts from the same state. shrink depends on this to
    // test each candidate list on its own.
    startFakeProgram();
    for (size_t i = 0; i < events.size(); ++i) {
        // These copies of the screen and the editor state are what changeAllowed compares against.
        const Screen before = shownScreen(session);
        const EditorState state = session.editor;
        // Each event is posted, taken and routed before the next one, so the checks see the state
        // after exactly one event.
        postEvent(events[i]);
        takeNextEvent();
        routeEvent();
        // The anchor is either (-1, -1), meaning none, or has both parts non-negative. For example
        // (-1, 3) and (2, -1) both fail.
        if (!(session.editor.anchorColumn == -1 && session.editor.anchorRow == -1) && (session.editor.anchorColumn < 0 || session.editor.anchorRow < 0))
            why = "anchor (" + std::to_string(session.editor.anchorColumn) + ", " + std::to_string(session.editor.anchorRow) + ")";
        else if (session.editor.selectedIndex < 0 || session.editor.selectedIndex > 255)
            why = "selectedIndex " + std::to_string(session.editor.selectedIndex);
        else if (session.editor.selectedColour < 0 || session.editor.selectedColour > 15)
            why = "selectedColour " + std::to_string(session.editor.selectedColour);
        else if (!changeAllowed(events[i], before, state, why))
            ;
        else
            continue;
        // Reached only after a check failed; that branch has already written why.
        return int64_t(i);
    }
    // -1 means every event kept every invariant.
    return -1;
}

// Removes ever smaller runs of events while the failure persists, to show a short sequence that still fails.
std::vector<Event> shrink(std::vector<Event> events) {
    std::string why;
    int attempts = 0;
    // Halves the run length on each pass, while attempts caps the total replays at 300 over all
    // passes. For example, 1000 events give runs of 500, 250, 125 and so on down to 1.
    for (size_t run = events.size() / 2; run >= 1 && attempts < 300; run /= 2) {
        // start advances only when removing the run makes the failure vanish. Otherwise the same
        // start is tried again on the now shorter list.
        for (size_t start = 0; start < events.size() && attempts < 300; ++attempts) {
            std::vector<Event> shorter = events;
            shorter.erase(shorter.begin() + int64_t(start),
                          shorter.begin() + int64_t(std::min(start + run, shorter.size())));
            const int64_t failure = firstFailure(shorter, why);
            if (failure >= 0) {
                // Drops the events after the new failure, since they play no part in it.
                shorter.resize(size_t(failure) + 1);
                events = shorter;
            } else {
                // The run is needed for the failure, so it is kept and skipped over.
                start += run;
            }
        }
    }
    return events;
}

}  // namespace

// Each parameter is a seed for one storm.
class EventStorm : public ::testing::TestWithParam<uint32_t> {};

TEST_P(EventStorm, KeepsEveryInvariant) {
    const uint32_t seed = GetParam();
    // A fixed seed gives the same 12000 events on every run, so any failure reproduces exactly.
    std::mt19937 random(seed);
    std::vector<Event> events;
    for (int i = 0; i < 12000; ++i) events.push_back(randomEvent(random));
    std::string why;
    const int64_t failure = firstFailure(events, why);
    if (failure < 0) return;
    // Cuts off the events after the failing one before shrinking.
    events.resize(size_t(failure) + 1);
    std::vector<Event> shortest = shrink(events);
    // shrink's last replay may have been a passing candidate, so this replays the shortest list to
    // set why for it.
    firstFailure(shortest, why);
    std::ostringstream report;
    report << "seed " << seed << ": " << why << " after\n";
    for (const Event& event : shortest) report << "  " << describe(event) << "\n";
    FAIL() << report.str();
}

// Test names are built from the seed by caseName.
INSTANTIATE_TEST_SUITE_P(Seeds, EventStorm, ::testing::Values(1u, 2u, 3u, 20261211u),
                         [](const auto& info) { return caseName("Seed", std::to_string(info.param)); });
