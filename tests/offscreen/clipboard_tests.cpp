// The system clipboard through Qt: what Copy puts there, read back as another program would, and Paste of
// each form another program may put there, through the real window and its keys.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/menu_bar.h"
#include "support/picture_image.h"
#include "c64/glyphs.h"
#include "c64/palette.h"
#include "model/brush.h"
#include "app/editor_session.h"
#include "model/selection.h"
#include "offscreen_fixture.h"
#include "support/run_process.h"

namespace {

void pressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(canvasWidgets[ScreenCanvas], key, modifiers);
    routeQueuedEvents();
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QRgb qtColour(int32_t index) {
    const uint32_t colour = C64Palette[size_t(index)];
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

class QtClipboard : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        QGuiApplication::clipboard()->clear();
        // "HI", a ball and a reverse space over two blanks and "A" and "!", in their own colours.
        const uint8_t codes[8] = {8, 9, 81, 160, 32, 32, 1, 33};
        for (int32_t cell = 0; cell < 8; ++cell) {
            shownScreen(session).codes[cellIndex(2 + cell % 4, 3 + cell / 4)] = codes[cell];
            shownScreen(session).colours[cellIndex(2 + cell % 4, 3 + cell / 4)] = uint8_t(cell + 1);
        }
    }
    // Selects cells (2, 3) to (5, 4) with the Select tool and the pointer, then copies with Control+C.
    void copyTheCells() {
        chooseMenuItem(MenuSelect);
        movePointer(ScreenCanvas, {5 * 16 + 8, 4 * 16 + 8});
        pressButton(ScreenCanvas, {5 * 16 + 8, 4 * 16 + 8});
        movePointer(ScreenCanvas, {2 * 16 + 8, 3 * 16 + 8});
        releaseButton(ScreenCanvas, {2 * 16 + 8, 3 * 16 + 8});
        routeQueuedEvents();
        ASSERT_TRUE(menuItem(MenuCopy)->isEnabled());
        pressKeys(Qt::Key_C);
    }
    // Control+V, then a click on (20, 10) that stamps what was pasted.
    void pasteAndStamp() {
        pressKeys(Qt::Key_V);
        movePointer(ScreenCanvas, {20 * 16 + 8, 10 * 16 + 8});
        pressButton(ScreenCanvas, {20 * 16 + 8, 10 * 16 + 8});
        releaseButton(ScreenCanvas, {20 * 16 + 8, 10 * 16 + 8});
        routeQueuedEvents();
    }
};

TEST_F(QtClipboard, CopyOffersTheCellsAPngAndTheirText) {
    copyTheCells();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray cells = data->data("application/x-tegrel-cells");
    EXPECT_EQ(cells, QByteArray("TGCB\x01\x04\x02\x00", 8) + QByteArray("\x08\x09\x51\xA0\x20\x20\x01\x21", 8) +
                         QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    EXPECT_EQ(data->text(), QString::fromUtf8("HI●█\n  A!\n"));
    const QImage image = QImage::fromData(data->data("image/png"), "PNG");
    ASSERT_EQ(image.size(), QSize(32, 16));
    // Cell (0, 0) is "H" in white on the blue background; the reverse space is all purple.
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const bool set = (glyphRow(CharsetUpper, 8, y) >> (7 - x)) & 1;
            EXPECT_EQ(image.pixel(x, y), set ? qtColour(1) : qtColour(6)) << x << "," << y;
            EXPECT_EQ(image.pixel(24 + x, y), qtColour(4)) << x << "," << y;
        }
}

TEST_F(QtClipboard, PastedCellsOfACopyAreStampedExactly) {
    copyTheCells();
    pasteAndStamp();
    for (int32_t cell = 0; cell < 8; ++cell) {
        const int32_t from = cellIndex(2 + cell % 4, 3 + cell / 4), to = cellIndex(20 + cell % 4, 10 + cell / 4);
        EXPECT_EQ(shownScreen(session).codes[to], shownScreen(session).codes[from]);
        EXPECT_EQ(shownScreen(session).colours[to], shownScreen(session).colours[from]);
    }
}

TEST_F(QtClipboard, PastedTextIsTypedInTheSelectedColour) {
    QGuiApplication::clipboard()->setText("Hi!\n@");
    session.editor.selectedColour = 7;
    pasteAndStamp();
    const std::vector<int32_t> expected = {8, 9, 33, 0, 32, 32};
    for (int32_t cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(shownScreen(session).codes[cellIndex(20 + cell % 3, 10 + cell / 3)], expected[size_t(cell)]);
        EXPECT_EQ(shownScreen(session).colours[cellIndex(20 + cell % 3, 10 + cell / 3)], 7);
    }
}

TEST_F(QtClipboard, PastedImageOfGlyphsGivesTheirCells) {
    // A "B" in red and a reverse space in green, drawn as the PNG output draws cells, on the blue background.
    QImage image(16, 8, QImage::Format_RGB32);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            image.setPixel(x, y, (glyphRow(CharsetUpper, 2, y) >> (7 - x)) & 1 ? qtColour(2) : qtColour(6));
            image.setPixel(8 + x, y, qtColour(5));
        }
    auto* data = new QMimeData;
    data->setData("image/png", pngOf(image));
    QGuiApplication::clipboard()->setMimeData(data);
    pasteAndStamp();
    EXPECT_EQ(shownScreen(session).codes[cellIndex(20, 10)], 2);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(20, 10)], 2);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(21, 10)], 160);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(21, 10)], 5);
}

TEST_F(QtClipboard, PastedImageThatNoGlyphsDrawIsConvertedAtItsOwnSize) {
    // A smooth gradient 20 × 9 pixels, offered as an image only (no PNG bytes): 3 × 2 cells.
    QImage image(20, 9, QImage::Format_RGB32);
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 20; ++x) image.setPixel(x, y, qRgb(12 * x, 25 * y, 200 - 9 * x));
    QGuiApplication::clipboard()->setImage(image);
    pressKeys(Qt::Key_V);
    ASSERT_TRUE(brushPresent(session));
    EXPECT_EQ(session.brush.cells.columns, 3);
    EXPECT_EQ(session.brush.cells.rows, 2);
    // The darkest corner is dark and the brightest bright: not a blank block.
    EXPECT_NE(session.brush.cells.codes, std::vector<uint8_t>(6, BlankCode));
}

// A file manager's copy: the file's address as text/uri-list and its path as text.
void offerCopiedFiles(const QList<QUrl>& addresses) {
    auto* data = new QMimeData;
    data->setUrls(addresses);
    data->setText(addresses.value(0).toLocalFile());
    QGuiApplication::clipboard()->setMimeData(data);
}

TEST_F(QtClipboard, PasteOfACopiedFileReadsItAsImportDoes) {
    QTemporaryDir folder;
    // Every cell an A in red, written as a stream by the converter.
    std::string picture(2001, '\0');
    std::fill_n(picture.begin(), 1000, '\x01');
    std::fill_n(picture.begin() + 1000, 1000, '\x02');
    QFile file(folder.filePath("art.rawtext"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture.data(), qint64(picture.size()));
    file.close();
    const ProcessResult made = runProcess({TEGREL_CONVERT, folder.filePath("art.rawtext").toStdString(),
                                           folder.filePath("art seq.seq").toStdString()});
    ASSERT_EQ(made.status, 0) << made.errors;

    offerCopiedFiles({QUrl::fromLocalFile(folder.filePath("art seq.seq"))});
    chooseMenuItem(MenuPen);
    EXPECT_TRUE(menuItem(MenuPaste)->isEnabled());
    pressKeys(Qt::Key_V);
    ASSERT_TRUE(brushPresent(session));
    EXPECT_EQ(session.brush.cells.columns, 40);
    EXPECT_EQ(session.brush.cells.rows, 25);
    EXPECT_EQ(session.brush.cells.codes, std::vector<uint8_t>(1000, 1)) << "the stream's picture, not the path as text";
    EXPECT_EQ(session.brush.cells.colours, std::vector<uint8_t>(1000, 2));
}

TEST_F(QtClipboard, SeveralOrRemoteCopiedFilesLeavePasteGreyed) {
    QTemporaryDir folder;
    for (const QList<QUrl>& addresses :
         {QList<QUrl>{QUrl::fromLocalFile(folder.filePath("a.seq")), QUrl::fromLocalFile(folder.filePath("b.seq"))},
          QList<QUrl>{QUrl("https://example.org/a.png")}, QList<QUrl>{QUrl("file://otherhost/share/a.png")}}) {
        offerCopiedFiles(addresses);
        chooseMenuItem(MenuPen);
        EXPECT_FALSE(menuItem(MenuPaste)->isEnabled()) << addresses.first().toString().toStdString();
        pressKeys(Qt::Key_V);
        EXPECT_FALSE(brushPresent(session));
    }
}

TEST_F(QtClipboard, CutThenUndoWithTheKeys) {
    chooseMenuItem(MenuSelectAll);
    const std::vector<uint8_t> before = currentImage();
    pressKeys(Qt::Key_X);
    EXPECT_EQ(shownScreen(session).codes[cellIndex(2, 3)], BlankCode);
    EXPECT_EQ(shownScreen(session).colours[cellIndex(2, 3)], 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text().left(4), QString::fromUtf8("    "));
    pressKeys(Qt::Key_Z);
    EXPECT_EQ(currentImage(), before);
}

}  // namespace
