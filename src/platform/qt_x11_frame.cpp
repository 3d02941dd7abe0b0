#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/qt_window_frame.h"

// After the Qt headers: Xlib's macros (None, Status, ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window manager answers a request for the frame within a round trip or two; a silent one is not waited for.
constexpr int FramePolls = 50;
constexpr std::chrono::milliseconds FramePollInterval(10);

// The 32-bit items of a property, empty when the window or the property is missing.
std::vector<unsigned long> longProperty(Display* display, Window window, Atom property, Atom type, long count) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items, &after,
                           &data) == Success &&
        actualType == type && format == 32 && data != nullptr) {
        // Xlib hands 32-bit items over as longs.
        const unsigned long* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    if (data != nullptr) XFree(data);
    return values;
}

// A running window manager that says it answers _NET_REQUEST_FRAME_EXTENTS; its check window proves it runs.
bool managerTellsFrames(Display* display, Window root) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", True);
    if (check == 0 || supported == 0 || request == 0) return false;
    const std::vector<unsigned long> manager = longProperty(display, root, check, XA_WINDOW, 1);
    if (manager.size() != 1) return false;
    const std::vector<unsigned long> itself = longProperty(display, Window(manager[0]), check, XA_WINDOW, 1);
    if (itself.size() != 1 || itself[0] != manager[0]) return false;
    for (unsigned long atom : longProperty(display, root, supported, XA_ATOM, 4096))
        if (atom == request) return true;
    return false;
}

}  // namespace

std::optional<QMargins> x11ExpectedFrame(QWidget* window) {
    // Only the xcb platform has the X11 interface; asking elsewhere would crash.
    if (qGuiApp == nullptr || QGuiApplication::platformName() != "xcb") return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    const Window root = DefaultRootWindow(display);
    if (!managerTellsFrames(display, root)) return std::nullopt;

    // The manager sets _NET_FRAME_EXTENTS on the still unmapped window from the hints it carries.
    const Window client = Window(window->winId());
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = client;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    for (int poll = 0; poll < FramePolls; ++poll) {
        // Left, right, top, bottom.
        const std::vector<unsigned long> frame = longProperty(display, client, extents, XA_CARDINAL, 4);
        if (frame.size() == 4) return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        std::this_thread::sleep_for(FramePollInterval);
    }
    return std::nullopt;
}
