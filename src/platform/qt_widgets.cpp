#include "platform/qt_widgets.h"

// The toolkit, the one window and its parts: created by the window, read by the menus and the canvases.
QApplication* application = nullptr;
MainWindow* mainWindow = nullptr;
QWidget* clientArea = nullptr;
QMenuBar* menuBar = nullptr;
CanvasWidget* canvasWidgets[CanvasCount] = {};
