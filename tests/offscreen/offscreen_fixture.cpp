/*
 * Resets the program between tests and drives its real main window. startQtProgram tears down what
 * an earlier run built, puts back the starting editor values and starts the program again, then
 * waits until the window is active and throws away what showing it queued. The pointer helpers
 * turn positions on a canvas or in the client area into main-window coordinates and send QTest
 * mouse events to the window handle, so Qt delivers them to whatever widget lies under that point.
 * takeQueuedEvents empties the program's queue into a list without acting on it, while
 * routeQueuedEvents and chooseMenuItem hand each queued event to routeEvent.
 */
#include "offscreen_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/event_loop.h"
#include "app/startup.h"
#include "file/import_export.h"
#include "model/editor_state.h"
#include "model/screen_buffer.h"
#include "platform/command_line.h"
#include "view/glyph_set.h"
#include "view/picker_view.h"

void startQtProgram() {
    // The glyph set and screen buffer are released only on the second and later runs, because the
    // first run has built nothing yet.
    static bool started = false;
    if (started) {
        releaseGlyphSet();
        releaseScreenBuffer();
    }
    destroyMainWindow();
    clearEventQueue();
    takeNextEvent();
    // Static so that the name and the argv array outlive this call.
    static char name[] = "tegrel";
    static char* argv[] = {name, nullptr};
    recordCommandLine(1, argv);
    // Each test starts from the state a new process has.
    editor = {0, 14, 6, CharsetUpper, ToolPen, -1, -1, 0, 0};
    lastHoverColumn = 0;
    lastHoverRow = 0;
    importChoices.clear();
    startUp();
    started = true;
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    // What showing the window raised is not part of any test.
    QCoreApplication::processEvents();
    clearEventQueue();
    takeNextEvent();
}

static QWindow* window() { return mainWindow->windowHandle(); }

static QPoint inWindow(CanvasId canvas, QPoint position) {
    // mapTo turns a point relative to the canvas into main-window coordinates, the origin the
    // mouse helpers send their events in.
    return canvasWidgets[canvas]->mapTo(mainWindow, position);
}

void movePointer(CanvasId canvas, QPoint position) { QTest::mouseMove(window(), inWindow(canvas, position)); }

void pressButton(CanvasId canvas, QPoint position, Qt::MouseButton button) {
    QTest::mousePress(window(), button, Qt::NoModifier, inWindow(canvas, position));
}

void releaseButton(CanvasId canvas, QPoint position, Qt::MouseButton button) {
    QTest::mouseRelease(window(), button, Qt::NoModifier, inWindow(canvas, position));
}

void doubleClick(CanvasId canvas, QPoint position) {
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, inWindow(canvas, position));
}

void pressInClientArea(QPoint position) {
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, clientArea->mapTo(mainWindow, position));
}

void moveInClientArea(QPoint position) { QTest::mouseMove(window(), clientArea->mapTo(mainWindow, position)); }

void releaseInClientArea(QPoint position) {
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, clientArea->mapTo(mainWindow, position));
}

std::vector<Event> takeQueuedEvents() {
    std::vector<Event> events;
    while (!eventQueueEmpty()) {
        takeNextEvent();
        events.push_back(currentEvent());
    }
    return events;
}

void routeQueuedEvents() {
    while (!eventQueueEmpty()) {
        takeNextEvent();
        routeEvent();
    }
}

QAction* menuItem(int32_t id) {
    if (menuBar == nullptr) return nullptr;
    // findChildren searches all descendants, so items inside submenus are found too. Actions with
    // no data are skipped, and the first action whose data equals the id wins.
    for (QAction* action : menuBar->findChildren<QAction*>())
        if (action->data().isValid() && action->data().toInt() == id) return action;
    return nullptr;
}

void chooseMenuItem(int32_t id) {
    QAction* action = menuItem(id);
    if (action == nullptr) {
        ADD_FAILURE() << "no menu item " << id;
        return;
    }
    action->trigger();
    routeQueuedEvents();
}

void answerNextDialog(std::function<void(QWidget*)> answer) {
    // Polls every 10 ms until a visible modal widget exists, then answers it once. Arming it
    // before the call that opens a blocking dialog lets it run while that dialog waits.
    QTimer::singleShot(10, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return answerNextDialog(answer);
        answer(dialog);
    });
}
