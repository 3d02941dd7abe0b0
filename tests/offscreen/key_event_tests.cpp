// Keys on the real screen view: virtual-key numbers, modifiers, the pointer position, shortcuts.
#include <QCursor>
#include <QTest>

#include "offscreen_fixture.h"
#include "platform/keyboard_state.h"
#include "support/test_names.h"

namespace {

// The queued events without the key-downs of Shift, Control and Alt themselves.
std::vector<Event> eventsBesidesModifierKeys() {
    // Drops only view key-downs whose key number is 16, 17 or 18. Every other event keeps its
    // place in queue order.
    std::vector<Event> events;
    for (const Event& event : takeQueuedEvents())
        if (!(event.kind == ViewEvent && event.type == KeyDown && event.data.key >= 16 && event.data.key <= 18))
            events.push_back(event);
    return events;
}

// One row of the key table: the Qt key and modifiers that are sent, and the key number and
// modifier bits the last key-down must carry.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int32_t virtualKey;
    int32_t modifierBits;
};

// ControlAltShiftDelete writes its expected bits as 7 where the other rows use the named flags.
// KeypadDigit5 expects bits 0, so the keypad flag sets no modifier bit. ShiftItself expects the
// Shift bit even though no modifier is sent, because the key pressed is Shift itself.
const KeyCase KeyCases[] = {
    {"Insert", Qt::Key_Insert, Qt::NoModifier, 45, 0},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, 46, 0},
    {"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, 46, ModifierShift},
    {"ControlInsert", Qt::Key_Insert, Qt::ControlModifier, 45, ModifierControl},
    {"AltDelete", Qt::Key_Delete, Qt::AltModifier, 46, ModifierAlt},
    {"ControlShiftInsert", Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, 45, ModifierControl | ModifierShift},
    {"ControlAltShiftDelete", Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, 46, 7},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, 27, 0},
    {"LetterA", Qt::Key_A, Qt::NoModifier, 65, 0},
    {"ShiftLetterZ", Qt::Key_Z, Qt::ShiftModifier, 90, ModifierShift},
    {"Digit7", Qt::Key_7, Qt::NoModifier, 55, 0},
    {"KeypadDigit5", Qt::Key_5, Qt::KeypadModifier, 101, 0},
    {"F10", Qt::Key_F10, Qt::NoModifier, 121, 0},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, 9, 0},
    {"Left", Qt::Key_Left, Qt::NoModifier, 37, 0},
    {"ControlB", Qt::Key_B, Qt::ControlModifier, 66, ModifierControl},
    {"ShiftItself", Qt::Key_Shift, Qt::NoModifier, 16, ModifierShift},
};

// gtest calls PrintTo to show a parameter in failure output. Printing only the row name keeps that
// output short.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keys : public QtProgramTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, RaiseKeyDownWithWindowsNumberAndModifierBits) {
    const KeyCase& c = GetParam();
    giveKeyboardFocus(ScreenCanvas);
    // keyClick both presses and releases the key. The count check below therefore also shows that
    // the release queues no event.
    QTest::keyClick(canvasWidgets[ScreenCanvas], c.key, c.modifiers);
    const std::vector<Event> events = takeQueuedEvents();
    // Shift, Control and Alt go down first, as a hand presses them.
    const size_t modifierKeys = (c.modifiers & Qt::ShiftModifier ? 1 : 0) + (c.modifiers & Qt::AltModifier ? 1 : 0) +
                                (c.modifiers & Qt::ControlModifier ? 1 : 0);
    // Example: ControlShiftInsert yields three events, two modifier key-downs and then Insert.
    // Only the last event is checked for key number 45 and the Control and Shift bits.
    ASSERT_EQ(events.size(), 1 + modifierKeys);
    for (const Event& event : events) {
        EXPECT_EQ(event.kind, ViewEvent);
        EXPECT_EQ(event.view, ScreenCanvas);
        EXPECT_EQ(event.type, KeyDown);
    }
    EXPECT_EQ(events.back().data.key, c.virtualKey);
    EXPECT_EQ(events.back().data.modifiers, c.modifierBits);
}

// Names each generated test after the row's name instead of its index.
INSTANTIATE_TEST_SUITE_P(ScreenView, Keys, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtProgramTest, AutoRepeatRaisesAKeyDownForEveryRepeat) {
    giveKeyboardFocus(ScreenCanvas);
    // Sends three presses with no release between them, then a fourth press whose last constructor
    // argument marks it as auto-repeat. All four must raise a Delete key-down, so repeats are not
    // dropped or merged.
    for (int i = 0; i < 3; ++i) QTest::sendKeyEvent(QTest::Press, canvasWidgets[ScreenCanvas], Qt::Key_Delete, QString(), Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(canvasWidgets[ScreenCanvas], &repeat);
    const std::vector<Event> events = takeQueuedEvents();
    ASSERT_EQ(events.size(), 4u);
    for (const Event& event : events) EXPECT_EQ(event.data.key, KeyDelete);
}

// Wherever the pointer is when the key goes down, relative to the screen view.
const QPoint PointerPlaces[] = {{200, 40}, {5, 395}, {700, 30}, {-30, -10}};

// One run per pointer place. (-30, -10) lies above and to the left of the view, and the test still
// expects those coordinates as they are, not clamped.
class KeyPosition : public QtProgramTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(KeyPosition, IsThePointerPositionWhenTheKeyWentDown) {
    const QPoint place = GetParam();
    giveKeyboardFocus(ScreenCanvas);
    // Moves the real cursor in global coordinates. processEvents lets the motion it causes arrive,
    // and takeQueuedEvents then discards it, so only the key-down is left for the count of one.
    QCursor::setPos(canvasWidgets[ScreenCanvas]->mapToGlobal(place));
    QCoreApplication::processEvents();
    takeQueuedEvents();
    QTest::keyClick(canvasWidgets[ScreenCanvas], Qt::Key_Insert);
    const std::vector<Event> events = takeQueuedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data.pointerX, place.x());
    EXPECT_EQ(events[0].data.pointerY, place.y());
    EXPECT_EQ(events[0].data.buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(AnywhereOnScreen, KeyPosition, ::testing::ValuesIn(PointerPlaces),
                         [](const auto& info) { return pointName(info.param.x(), info.param.y()); });

// modifiers defaults to Control, so a row with four values means Ctrl plus the letter. The
// ShiftRedo rows add Shift and expect the same id, 10, as Ctrl+Y.
struct ShortcutCase {
    const char* name;
    Qt::Key key;
    CanvasId focused;
    int32_t menuId;
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
};

const ShortcutCase ShortcutCases[] = {
    {"OpenOnScreenView", Qt::Key_O, ScreenCanvas, 0},
    {"SaveOnScreenView", Qt::Key_S, ScreenCanvas, 1},
    {"CloseOnScreenView", Qt::Key_Q, ScreenCanvas, 2},
    {"UndoOnScreenView", Qt::Key_Z, ScreenCanvas, 9},
    {"RedoOnScreenView", Qt::Key_Y, ScreenCanvas, 10},
    {"ShiftRedoOnScreenView", Qt::Key_Z, ScreenCanvas, 10, Qt::ControlModifier | Qt::ShiftModifier},
    {"OpenOnPicker", Qt::Key_O, PickerCanvas, 0},
    {"SaveOnPicker", Qt::Key_S, PickerCanvas, 1},
    {"CloseOnPicker", Qt::Key_Q, PickerCanvas, 2},
    {"UndoOnPicker", Qt::Key_Z, PickerCanvas, 9},
    {"RedoOnPicker", Qt::Key_Y, PickerCanvas, 10},
    {"ShiftRedoOnPicker", Qt::Key_Z, PickerCanvas, 10, Qt::ControlModifier | Qt::ShiftModifier},
    {"ImportOnScreenView", Qt::Key_I, ScreenCanvas, 11},
    {"ExportOnScreenView", Qt::Key_E, ScreenCanvas, 12},
    {"ImportOnPicker", Qt::Key_I, PickerCanvas, 11},
    {"ExportOnPicker", Qt::Key_E, PickerCanvas, 12},
    {"CutOnScreenView", Qt::Key_X, ScreenCanvas, 13},
    {"CopyOnScreenView", Qt::Key_C, ScreenCanvas, 14},
    {"PasteOnScreenView", Qt::Key_V, ScreenCanvas, 31},
    {"SelectAllOnScreenView", Qt::Key_A, ScreenCanvas, 32},
    {"CutOnPicker", Qt::Key_X, PickerCanvas, 13},
    {"CopyOnPicker", Qt::Key_C, PickerCanvas, 14},
    {"PasteOnPicker", Qt::Key_V, PickerCanvas, 31},
    {"SelectAllOnPicker", Qt::Key_A, PickerCanvas, 32},
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class Shortcuts : public QtProgramTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, RaiseTheMenuEventAndNoKeyDown) {
    const ShortcutCase& c = GetParam();
    giveKeyboardFocus(ScreenCanvas);
    // Focus always goes to the screen view, but the key is sent straight to the canvas named in
    // c.focused. In the picker rows this shows that shortcuts work on a canvas that cannot hold
    // focus.
    QTest::keyClick(canvasWidgets[c.focused], c.key, c.modifiers);
    // The Control and Shift key-downs are stripped, so a single remaining event means the letter
    // raised the menu event in place of its own key-down.
    const std::vector<Event> events = eventsBesidesModifierKeys();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, MenuEvent);
    EXPECT_EQ(events[0].menuId, c.menuId);
}

INSTANTIATE_TEST_SUITE_P(ControlLetters, Shortcuts, ::testing::ValuesIn(ShortcutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtProgramTest, EscapeIsDownFromPressToRelease) {
    // No focus is given here, yet the Escape state still follows the press and the release sent to
    // the screen view.
    EXPECT_FALSE(isEscapeDown());
    QTest::keyPress(canvasWidgets[ScreenCanvas], Qt::Key_Escape);
    EXPECT_TRUE(isEscapeDown());
    QTest::keyRelease(canvasWidgets[ScreenCanvas], Qt::Key_Escape);
    EXPECT_FALSE(isEscapeDown());
}

TEST_F(QtProgramTest, PickerNeverTakesTheFocus) {
    // Neither a focus request nor a full press and release leaves the picker with focus.
    giveKeyboardFocus(PickerCanvas);
    EXPECT_FALSE(canvasHasFocus(PickerCanvas));
    movePointer(PickerCanvas, {20, 20});
    pressButton(PickerCanvas, {20, 20});
    releaseButton(PickerCanvas, {20, 20});
    EXPECT_FALSE(canvasHasFocus(PickerCanvas));
}

TEST_F(QtProgramTest, ScreenViewTakesTheFocusWhenClicked) {
    // The screen view starts without focus, and one press and release on it is enough to give it
    // focus.
    EXPECT_FALSE(canvasHasFocus(ScreenCanvas));
    movePointer(ScreenCanvas, {20, 20});
    pressButton(ScreenCanvas, {20, 20});
    releaseButton(ScreenCanvas, {20, 20});
    EXPECT_TRUE(canvasHasFocus(ScreenCanvas));
}

}  // namespace

TEST_F(QtProgramTest, KeyDownCarriesTheCharacterTheKeyTypes) {
    giveKeyboardFocus(ScreenCanvas);
    // keyClicks types each character of the string in turn. The expected list is the five typed
    // characters, with 0xA3 for the pound sign, then 0 for each of Return, Backspace and Insert.
    QTest::keyClicks(canvasWidgets[ScreenCanvas], QString::fromUtf8("aZ\u00a3 ~"));
    QTest::keyClick(canvasWidgets[ScreenCanvas], Qt::Key_Return);
    QTest::keyClick(canvasWidgets[ScreenCanvas], Qt::Key_Backspace);
    QTest::keyClick(canvasWidgets[ScreenCanvas], Qt::Key_Insert);
    std::vector<int32_t> characters;
    // Filtering removes any Shift key-down sent for the capital Z, so each remaining event stands
    // for one key.
    for (const Event& event : eventsBesidesModifierKeys()) characters.push_back(event.data.character);
    EXPECT_EQ(characters, (std::vector<int32_t>{'a', 'Z', 0xA3, ' ', '~', 0, 0, 0}));
}
