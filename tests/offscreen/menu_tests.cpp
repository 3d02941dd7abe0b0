// The real menu bar: its tree, the events its items raise, and the check marks the program sets.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/editor_session.h"
#include "model/selection.h"
#include "offscreen_fixture.h"
#include "support/test_names.h"

namespace {

// Every item of a menu as text: items by their text, "-" for a separator, "[Title]" for a submenu
// followed by its items and "[end]".
std::vector<std::string> menuTree(const QMenu* menu) {
    std::vector<std::string> tree;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            tree.push_back("-");
        } else if (action->menu() != nullptr) {
            // Recurses into a submenu and places its items between the bracketed title and
            // "[end]". The Mode menu thus flattens to its two items, "[Background]", the sixteen
            // entries 0 to 15, and "[end]".
            tree.push_back(("[" + action->text() + "]").toStdString());
            for (const std::string& item : menuTree(action->menu())) tree.push_back(item);
            tree.push_back("[end]");
        } else {
            // The item text keeps any tab and shortcut suffix, as in "Open\tCtrl+O".
            tree.push_back(action->text().toStdString());
        }
    }
    return tree;
}

QMenu* menuTitled(const char* title) {
    // Compares only top-level titles, by exact text.
    for (QAction* action : menuBar->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

std::vector<int32_t> checkedItems() {
    std::vector<int32_t> ids;
    // Scans ids 0 to 40 in rising order, so every expected list of marks must be written in rising
    // id order.
    for (int32_t id = 0; id <= 40; ++id)
        if (menuChecked(id)) ids.push_back(id);
    return ids;
}

// Handles a single event with waitEvent and routeEvent, where chooseMenuItem empties the whole
// queue. The program acts on the event here, so marks and greying are updated before the caller
// checks them.
void chooseItem(int32_t id) {
    QAction* action = menuItem(id);
    // A fatal assertion in a void helper returns only from this helper. The calling test carries
    // on after a missing item.
    ASSERT_NE(action, nullptr);
    action->trigger();
    waitEvent();
    routeEvent();
}

TEST_F(QtProgramTest, MenuBarHoldsFileEditModeAndDrawInOrder) {
    std::vector<std::string> titles;
    for (const QAction* action : menuBar->actions()) titles.push_back(action->text().toStdString());
    // Menu titles are checked in bar order. The File, Edit and Draw trees show their separators as
    // "-".
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Mode", "Draw"}));
    EXPECT_EQ(menuTree(menuTitled("File")),
              (std::vector<std::string>{"Open\tCtrl+O", "Save\tCtrl+S", "Import...\tCtrl+I", "Export...\tCtrl+E", "-",
                                        "Close\tCtrl+Q"}));
    EXPECT_EQ(menuTree(menuTitled("Edit")),
              (std::vector<std::string>{"Undo\tCtrl+Z", "Redo\tCtrl+Y", "-", "Cut\tCtrl+X", "Copy\tCtrl+C",
                                        "Paste\tCtrl+V", "-", "Select all\tCtrl+A"}));
    EXPECT_EQ(menuTree(menuTitled("Mode")),
              (std::vector<std::string>{"Lower", "Upper", "[Background]", "0", "1", "2", "3", "4", "5", "6", "7", "8",
                                        "9", "10", "11", "12", "13", "14", "15", "[end]"}));
    EXPECT_EQ(menuTree(menuTitled("Draw")), (std::vector<std::string>{"Pen", "line", "fill", "Text", "Select", "-", "Clear screen"}));
}

class MenuItems : public QtProgramTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(MenuItems, RaiseAMenuEventWithTheirIdentifier) {
    QAction* action = menuItem(GetParam());
    ASSERT_NE(action, nullptr);
    // Undo and Redo start greyed, with nothing to undo or redo.
    setMenuEnabled(GetParam(), true);
    action->trigger();
    const std::vector<Event> events = takeQueuedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, MenuEvent);
    EXPECT_EQ(events[0].menuId, GetParam());
}

// Thirty-five ids, 0 to 34. menuIdName gives each instance a readable name.
INSTANTIATE_TEST_SUITE_P(EveryItem, MenuItems,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34),
                         [](const auto& info) { return menuIdName(info.param); });

TEST_F(QtProgramTest, StartUpMarksUpperAndBackgroundSixOnly) {
    EXPECT_EQ(checkedItems(), (std::vector<int32_t>{MenuUpper, MenuBackgroundBase + 6}));
    EXPECT_TRUE(menuItem(MenuUpper)->isChecked());
    EXPECT_FALSE(menuItem(MenuPen)->isCheckable()) << "an item that never carries a mark shows none";
}

// A command, and the marks once the program has handled it.
struct MarkCase {
    const char* name;
    std::vector<int32_t> chosen;
    std::vector<int32_t> marked;
};

// Choosing Lower twice, or the background that is already marked, still leaves exactly one mark
// per group. Choosing any tool leaves both marks as they were.
const MarkCase MarkCases[] = {
    {"LowerSwapsTheCharsetMarks", {MenuLower}, {MenuLower, MenuBackgroundBase + 6}},
    {"UpperSwapsThemBack", {MenuLower, MenuUpper}, {MenuUpper, MenuBackgroundBase + 6}},
    {"LowerTwiceKeepsLower", {MenuLower, MenuLower}, {MenuLower, MenuBackgroundBase + 6}},
    {"BackgroundMovesItsMark", {MenuBackgroundBase + 3}, {MenuUpper, MenuBackgroundBase + 3}},
    {"MarkedBackgroundStaysMarked", {MenuBackgroundBase + 6}, {MenuUpper, MenuBackgroundBase + 6}},
    {"ToolsCarryNoMark", {MenuLine, MenuFill, MenuText, MenuSelect, MenuPen}, {MenuUpper, MenuBackgroundBase + 6}},
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class Marks : public QtProgramTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Marks, FollowTheCommands) {
    for (int32_t id : GetParam().chosen) chooseItem(id);
    EXPECT_EQ(checkedItems(), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(Commands, Marks, ::testing::ValuesIn(MarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtProgramTest, ChoosingAnItemDoesNotFlipItsMarkBeforeTheProgramActs) {
    // These triggers are not routed, so any change to the marks could only come from the actions
    // themselves. Upper must stay marked and Pen unmarked.
    menuItem(MenuUpper)->trigger();
    menuItem(MenuPen)->trigger();
    EXPECT_TRUE(menuChecked(MenuUpper));
    EXPECT_FALSE(menuChecked(MenuPen));
}

TEST_F(QtProgramTest, UndoAndRedoAreGreyedWhileThereIsNothingToUndoOrRedo) {
    const auto greying = [] {
        return std::vector<bool>{menuItem(MenuUndo)->isEnabled(), menuItem(MenuRedo)->isEnabled()};
    };
    EXPECT_EQ(greying(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(menuItem(MenuOpen)->isEnabled());
    // Trace: clearing a blank picture leaves nothing to undo. Background 2 then enables Undo only.
    // Undo greys itself, enables Redo and brings back the mark on 6. Redo reverses that and marks
    // 2 again.
    chooseItem(MenuClearScreen);
    EXPECT_EQ(greying(), (std::vector<bool>{false, false})) << "clearing a blank picture changes nothing";
    chooseItem(MenuBackgroundBase + 2);
    EXPECT_EQ(greying(), (std::vector<bool>{true, false}));
    chooseItem(MenuUndo);
    EXPECT_EQ(greying(), (std::vector<bool>{false, true}));
    EXPECT_EQ(checkedItems(), (std::vector<int32_t>{MenuUpper, MenuBackgroundBase + 6}));
    chooseItem(MenuRedo);
    EXPECT_EQ(greying(), (std::vector<bool>{true, false}));
    EXPECT_EQ(checkedItems(), (std::vector<int32_t>{MenuUpper, MenuBackgroundBase + 2}));
}

TEST_F(QtProgramTest, CutAndCopyNeedASelectionAndSelectAllSelectsTheGrid) {
    const auto greying = [] {
        return std::vector<bool>{menuItem(MenuCut)->isEnabled(), menuItem(MenuCopy)->isEnabled(),
                                 menuItem(MenuSelectAll)->isEnabled()};
    };
    EXPECT_EQ(greying(), (std::vector<bool>{false, false, true}));
    chooseItem(MenuSelectAll);
    EXPECT_TRUE(session.selection.present);
    // Select all covers columns 0 to 39 and rows 0 to 24, both bounds inclusive.
    EXPECT_EQ((std::vector<int32_t>{session.selection.left, session.selection.top, session.selection.right, session.selection.bottom}),
              (std::vector<int32_t>{0, 0, 39, 24}));
    EXPECT_EQ(greying(), (std::vector<bool>{true, true, true}));
    // Clearing the screen drops the selection, so Cut and Copy grey again while Select all stays
    // enabled.
    chooseItem(MenuClearScreen);
    EXPECT_EQ(greying(), (std::vector<bool>{false, false, true}));
}

TEST_F(QtProgramTest, PasteIsGreyedWhileTheClipboardHoldsNothingToPaste) {
    QGuiApplication::clipboard()->clear();
    // Paste is checked only after a routed Pen command that follows each clipboard change. An
    // empty clipboard and an unknown MIME type both leave it grey, while plain text enables it.
    chooseItem(MenuPen);
    EXPECT_FALSE(menuItem(MenuPaste)->isEnabled());
    auto* data = new QMimeData;
    data->setData("application/x-unknown", "bytes");
    // setMimeData passes ownership of the QMimeData to the clipboard, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    chooseItem(MenuPen);
    EXPECT_FALSE(menuItem(MenuPaste)->isEnabled());
    QGuiApplication::clipboard()->setText("HELLO");
    chooseItem(MenuPen);
    EXPECT_TRUE(menuItem(MenuPaste)->isEnabled());
}

TEST_F(QtProgramTest, ChosenToolChangesNothingElse) {
    chooseItem(MenuFill);
    // Choosing Fill sets the tool mode and leaves the shown charset as upper.
    EXPECT_EQ(session.editor.toolMode, ToolFill);
    EXPECT_EQ(shownScreen(session).charset, CharsetUpper);
}

}  // namespace
