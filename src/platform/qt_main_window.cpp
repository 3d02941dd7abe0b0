#include "platform/qt_main_window.h"

#include <QScreen>

#include "platform/canvas_drawing.h"
#include "platform/events.h"
#include "platform/qt_canvas_widget.h"
#include "platform/qt_widgets.h"
#include "platform/qt_window_frame.h"
#include "platform/window.h"

MainWindow::MainWindow() {
    setObjectName("mainWindow");
    // A minimise and a close button, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program decides; the window goes only with the exit path.
    postCloseEvent();
    event->ignore();
}

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) { setObjectName("clientArea"); }

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    CanvasWidget* canvas = qobject_cast<CanvasWidget*>(childAt(position));
    if (canvas != passedOver && passedOver != nullptr) passedOver->pointerLeft();
    passedOver = canvas;
    if (canvas != nullptr) canvas->pointerMoved(canvas->mapFrom(this, position), event->buttons(), event->modifiers());
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    // Qt reports the canvas under the pointer as entered once the last button is up.
    if (event->buttons() == Qt::NoButton) passedOver = nullptr;
}

bool openMainWindow(const std::string& title, int32_t contentWidth, int32_t contentHeight) {
    // Without a screen there is nowhere to open it.
    if (application == nullptr || mainWindow != nullptr || QGuiApplication::primaryScreen() == nullptr) return false;
    mainWindow = new MainWindow;
    mainWindow->setWindowTitle(QString::fromStdString(title));
    mainWindow->setFixedSize(contentWidth, contentHeight);
    clientArea = new ClientArea(mainWindow);
    clientArea->setGeometry(0, 0, contentWidth, contentHeight);

    // Centred on the whole screen by the outer size. The frame must be known before the window is
    // shown, so that it appears in its place at once: an X11 window manager is asked for the frame it
    // will draw; elsewhere the window system tells it once the native window exists.
    mainWindow->winId();
    const QRect qtFrame = mainWindow->frameGeometry();
    const QRect content = mainWindow->geometry();
    const QMargins frame = x11ExpectedFrame(mainWindow).value_or(
        QMargins(content.left() - qtFrame.left(), content.top() - qtFrame.top(), qtFrame.right() - content.right(),
                 qtFrame.bottom() - content.bottom()));
    const QRect screen = mainWindow->screen()->geometry();
    const QSize outer = content.size().grownBy(frame);
    const int left = std::max(0, (screen.width() - outer.width()) / 2);
    const int top = std::max(0, (screen.height() - outer.height()) / 2);
    // Placed by its content, which the window manager leaves where it is asked to put it.
    const QPoint contentTopLeft(screen.x() + left + frame.left(), screen.y() + top + frame.top());
    mainWindow->setGeometry(QRect(contentTopLeft, content.size()));
    mainWindow->show();
    mainWindow->activateWindow();
    return true;
}

void showBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void setWindowTitle(const std::string& text) {
    if (mainWindow != nullptr) mainWindow->setWindowTitle(QString::fromStdString(text));
}

std::string windowTitle() { return mainWindow != nullptr ? mainWindow->windowTitle().toStdString() : std::string(); }

void destroyMainWindow() {
    currentDrawing = {nullptr, 0, 0, 0, false};
    forgetMenuItems();
    delete mainWindow;
    mainWindow = nullptr;
    clientArea = nullptr;
    menuBar = nullptr;
    for (CanvasWidget*& canvas : canvasWidgets) canvas = nullptr;
}
