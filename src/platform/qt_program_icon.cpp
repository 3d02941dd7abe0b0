#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/qt_widgets.h"
#include "platform/qt_main_window.h"
#include "platform/window.h"

void addWindowIconImage(int32_t size, const std::vector<uint32_t>& pixels) {
    if (mainWindow == nullptr || size <= 0 || pixels.size() != size_t(size) * size) return;
    // A colourValue in memory is red, green, blue, unused: the byte order of RGBX8888.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4, QImage::Format_RGBX8888);
    QIcon icon = mainWindow->windowIcon();
    icon.addPixmap(QPixmap::fromImage(image.copy()));
    mainWindow->setWindowIcon(icon);
}
