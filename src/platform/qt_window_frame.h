// The frame a window manager will put around the main window, known before the window is shown.
#pragma once
#include <QMargins>
#include <QWidget>
#include <optional>

// The frame the X11 window manager will draw around `window`, whose native window exists but is not yet
// mapped; nothing when the application does not run on X11 or no window manager tells the frame beforehand.
std::optional<QMargins> x11ExpectedFrame(QWidget* window);
