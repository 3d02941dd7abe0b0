// The window's icon on the real platform: every size is the program's icon drawing, unscaled.
#include <QIcon>
#include <QImage>

#include "offscreen_fixture.h"
#include "view/program_icon.h"

namespace {

TEST_F(QtProgramTest, WindowIconIsTheIconDrawingAtEverySize) {
    const QIcon icon = mainWindow->windowIcon();
    for (int32_t size : ProgramIconSizes) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGBX8888);
        ASSERT_EQ(image.size(), QSize(size, size));
        const std::vector<uint32_t> expected = drawProgramIcon(size);
        for (int32_t y = 0; y < size; ++y) {
            // RGBX8888 keeps red, green, blue in the byte order of a colourValue.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            for (int32_t x = 0; x < size; ++x)
                ASSERT_EQ(row[x] & 0xFFFFFF, expected[size_t(y) * size + x]) << size << " px at " << x << "," << y;
        }
    }
}

}  // namespace
