#include <QEventLoop>
#include <QMenuBar>
#include <QStyle>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/events.h"
#include "platform/no_display.h"
#include "platform/qt_keyboard_state.h"
#include "platform/qt_widgets.h"
#include "platform/window.h"

// What QApplication is given of the command line: the program's name alone. Every argument is the
// program's own (the first names a picture), so Qt must not take "-style" or "-display" from it.
static int applicationArgc = 1;
static char* applicationArgv[2] = {nullptr, nullptr};

// Qt's messages while it connects to the window system, held back until it is known whether it could.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
static std::vector<HeldMessage> heldMessages;

// The window system cannot be reached when no display is named or the one named does not answer.
static std::string whatFailedToStart() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return "cannot open a window: the window system \"" + platform.toStdString() + "\" cannot be started";
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return "cannot open a window: no display is set (DISPLAY is empty)";
    return "cannot open a window: the display \"" + display.toStdString() + "\" cannot be reached";
}

static void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt ends a start without a window system with a fatal message and a core dump; end it cleanly.
    if (type == QtFatalMsg) {
        reportNoDisplay(whatFailedToStart());
        _exit(NoDisplayStatus);
    }
    heldMessages.push_back({type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

void initPlatform(int argc, char** argv) {
    if (application != nullptr) return;
    static char fallbackName[] = "tegrel";
    applicationArgv[0] = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    const QtMessageHandler previous = qInstallMessageHandler(holdStartMessage);
    application = new QApplication(applicationArgc, applicationArgv);
    qInstallMessageHandler(previous);
    // The start went well: whatever Qt had to say is said now.
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    trackEscapeKey();
}

int32_t systemMenuBarHeight() {
    if (application == nullptr) return 0;
    // The height a menu bar with one title takes in this style and font.
    QMenuBar probe;
    probe.setNativeMenuBar(false);
    probe.addMenu("File");
    return probe.sizeHint().height();
}

int32_t systemDialogFrameThickness() {
    if (application == nullptr) return 0;
    // Qt has no dialog-frame metric; a classic dialog frame is 3 pixels, never thinner than a styled frame.
    return std::max(3, QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

void waitEvent() {
    // One pass of the toolkit's loop at most, so the caller looks at Escape after every batch of input.
    if (eventQueueEmpty() && application != nullptr) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    takeNextEvent();
}

void platformTeardown() {
    destroyMainWindow();
    delete application;
    application = nullptr;
}

void endProcess(int status) { std::exit(status); }
