// Random edits interleaved with random undos and redos through the real routing, checked after every
// event against a plain model of the history that keeps a whole copy of the picture for each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "model/text_tool.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/file_fixture.h"
#include "support/picture_image.h"
#include "support/test_names.h"

namespace {

struct Copy {
    std::vector<uint8_t> image;
    int32_t background;
    bool operator==(const Copy&) const = default;
};

Copy wholeCopy() { return {currentImage(), shownScreen(session).background}; }

int32_t cellPosition(std::mt19937& random, int32_t cells) {
    // Mostly inside the grid, now and then beside or below it.
    return random() % 10 ? int32_t(random() % (16 * cells)) : int32_t(random() % (32 * cells)) - 8 * cells;
}

// Edits of every kind, pen strokes of several moves, undos and redos in runs; `files` are dropped now and then.
// With `typing`, the text tool is chosen now and then and runs of typed keys come between the edits.
std::vector<Event> randomEvents(std::mt19937& random, const std::vector<std::string>& files, int32_t count,
                                bool typing) {
    static const int32_t menuIds[] = {MenuClearScreen, MenuBackgroundBase + 2, MenuBackgroundBase + 6,
                                      MenuPen,         MenuPen,                MenuLine,
                                      MenuFill,        MenuLower,              MenuUpper};
    std::vector<Event> events;
    const auto screenEvent = [&](ViewEventType type, int32_t buttons, int32_t key, int32_t modifiers) {
        events.push_back({ViewEvent, ScreenCanvas, type,
                          {cellPosition(random, 40), cellPosition(random, 25), buttons, key, modifiers}, 0, {}});
    };
    while (int32_t(events.size()) < count) {
        const uint32_t choice = random() % 100;
        if (choice < 20) {
            const int32_t id = random() % 3 ? MenuUndo : MenuRedo;
            for (uint32_t run = 1 + random() % 4; run > 0; --run) events.push_back({MenuEvent, ScreenCanvas, PointerEnter, {}, id, {}});
        } else if (choice < 30) {
            const int32_t id = typing && random() % 6 == 0 ? MenuText : menuIds[random() % std::size(menuIds)];
            events.push_back({MenuEvent, ScreenCanvas, PointerEnter, {}, id, {}});
        } else if (choice < 33) {
            events.push_back({DropEvent, ScreenCanvas, PointerEnter, {}, 0, files[random() % files.size()]});
        } else if (choice < 40) {
            // The picker: a new character or colour to paint with.
            events.push_back({ViewEvent, PickerCanvas, LeftClick,
                              {int32_t(random() % 256), int32_t(random() % 272), 0, 0, 0}, 0, {}});
        } else if (choice < 55) {
            // A stroke: moves with the left button held, now and then leaving and entering, mostly ending in a click.
            for (uint32_t move = 1 + random() % 12; move > 0; --move)
                screenEvent(random() % 8 ? PointerMove : ViewEventType(random() % 2 ? PointerLeave : PointerEnter),
                            ButtonLeft, 0, 0);
            screenEvent(random() % 4 ? LeftClick : PointerMove, 0, 0, 0);
        } else if (choice < 70) {
            screenEvent(LeftClick, 0, 0, 0);
        } else if (choice < 78) {
            screenEvent(RightClick, 0, 0, 0);
        } else if (choice < 90 && !(typing && choice >= 84)) {
            screenEvent(KeyDown, 0, random() % 2 ? KeyInsert : KeyDelete, int32_t(random() % 8));
        } else if (choice < 90) {
            // A typed run for the text tool: characters, Backspace and Return.
            static const int32_t typed[] = {'a', 'Q', '!', '@', 0xA3, 0};
            for (uint32_t key = 1 + random() % 6; key > 0; --key) {
                const uint32_t pick = random() % 8;
                if (pick < 6) {
                    screenEvent(KeyDown, 0, 0, 0);
                    events.back().data.character = typed[pick];
                } else {
                    screenEvent(KeyDown, 0, pick == 6 ? KeyBackspace : KeyReturn, 0);
                }
            }
        } else {
            screenEvent(PointerMove, 0, 0, 0);
        }
    }
    return events;
}

bool dragsOn(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && (event.data.buttons & ButtonLeft) &&
           (event.type == PointerMove || event.type == PointerEnter || event.type == PointerLeave);
}

bool endsDrag(const Event& event) { return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == LeftClick; }

// A key typed with the text tool once its cursor is placed: a typed run's keys make one step.
bool typesText(const Event& event) {
    return event.kind == ViewEvent && event.view == ScreenCanvas && event.type == KeyDown &&
           session.editor.toolMode == ToolText && textCursorPlaced(session.textCursor) && event.data.key != KeyInsert &&
           event.data.key != KeyDelete;
}

// What may come between two keys of a run: moves over the screen view, anything on the picker.
bool continuesTyping(const Event& event) {
    if (typesText(event)) return true;
    if (event.kind != ViewEvent) return false;
    if (event.view != ScreenCanvas) return true;
    return event.type == PointerEnter || event.type == PointerMove || event.type == PointerLeave;
}

bool isMenu(const Event& event, int32_t id) { return event.kind == MenuEvent && event.menuId == id; }

struct StormReach {
    int64_t undone, redone;
    size_t copies;
};

class HistoryStorm : public FileTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void runStorm(bool typing, StormReach reach);
};

TEST_P(HistoryStorm, MatchesWholeCopiesAfterEveryEvent) { runStorm(false, {200, 50, 100}); }

// The text tool's typed runs are one step each, whatever moves and picker clicks come between their keys.
TEST_P(HistoryStorm, WithTypedRunsMatchesWholeCopiesAfterEveryEvent) { runStorm(true, {100, 20, 40}); }

void HistoryStorm::runStorm(bool typing, StormReach reach) {
    std::vector<std::string> files;
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::vector<uint8_t> bytes = patternBytes(RawTextFileSize, seed);
        bytes[PictureImageBytes] = uint8_t(seed == 3 ? 200 : seed * 5);
        files.push_back(at("picture" + std::to_string(seed) + ".rawtext"));
        writeBytes(files.back(), bytes);
    }
    files.push_back(at("short.rawtext"));
    writeBytes(files.back(), patternBytes(RawTextFileSize - 1, 4));

    std::mt19937 random(GetParam());
    const std::vector<Event> events = randomEvents(random, files, 4000, typing);
    // The model: a copy after each step, the one shown, and whether a pen stroke is under way.
    std::vector<Copy> copies = {wholeCopy()};
    size_t shown = 0;
    bool dragging = false;
    bool dragCopied = false;
    bool typingRun = false;
    bool typingCopied = false;
    int64_t undone = 0;
    int64_t redone = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        if (dragging && !dragsOn(event) && !endsDrag(event)) dragging = false;
        if (dragsOn(event) && !dragging) dragging = true, dragCopied = false;
        if (typingRun && !continuesTyping(event)) typingRun = false;
        if (typesText(event) && !typingRun) typingRun = true, typingCopied = false;
        postEvent(event);
        takeNextEvent();
        routeEvent();
        const Copy now = wholeCopy();
        if (isMenu(event, MenuUndo)) {
            if (shown > 0) --shown, ++undone;
        } else if (isMenu(event, MenuRedo)) {
            if (shown + 1 < copies.size()) ++shown, ++redone;
        } else if ((dragging && dragCopied) || (typingRun && typingCopied)) {
            copies[shown] = now;
        } else if (!(now == copies[shown])) {
            copies.resize(shown + 1);
            copies.push_back(now);
            ++shown;
            dragCopied = dragging;
            typingCopied = typingRun;
        }
        if (endsDrag(event)) dragging = false;
        ASSERT_TRUE(now == copies[shown]) << "seed " << GetParam() << ", event " << i << ": "
                                          << (isMenu(event, MenuUndo) ? "undo" : isMenu(event, MenuRedo) ? "redo" : "edit")
                                          << " left a picture unlike the model's step " << shown;
        if (!dragging && !typingRun) {
            ASSERT_EQ(menuEnabled(MenuUndo), shown > 0) << "event " << i;
            ASSERT_EQ(menuEnabled(MenuRedo), shown + 1 < copies.size()) << "event " << i;
        }
    }
    // The storm reached deep into the history both ways.
    EXPECT_GT(undone, reach.undone);
    EXPECT_GT(redone, reach.redone);
    EXPECT_GT(copies.size(), reach.copies);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HistoryStorm, ::testing::Values(1u, 2u, 3u, 20261213u),
                         [](const auto& info) { return caseName("Seed", std::to_string(info.param)); });

}  // namespace
