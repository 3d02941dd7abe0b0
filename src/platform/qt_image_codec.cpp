#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "platform/image_codec.h"
#include "platform/image_damage.h"

namespace {

// Wraps the pixels without copying; Format_RGBX8888 reads bytes R, G, B, X in memory, as a colourValue is stored.
QImage wrapped(const RgbImage& image) {
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  qsizetype(image.width) * 4, QImage::Format_RGBX8888);
}

RgbImage unwrapped(QImage converted) {
    // Premultiplying shows transparent pixels over black; the alpha byte is then dropped. Converting in
    // place keeps a large image from being held twice.
    converted.convertTo(QImage::Format_RGBA8888_Premultiplied);
    RgbImage image;
    image.width = converted.width();
    image.height = converted.height();
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    for (int32_t y = 0; y < image.height; ++y) {
        const uchar* row = converted.constScanLine(y);
        for (int32_t x = 0; x < image.width; ++x) {
            const uchar* pixel = row + 4 * x;
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] =
                uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16;
        }
    }
    return image;
}

// The image plugins report a broken file as warnings of their own; the reader's error string says it for
// us, so the library's messages are dropped while an image is read. The JPEG library only warns where data
// is missing or broken and fills the gap with a guess: that warning is kept as the reason to refuse it.
QString jpegDamage;
void dropMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    const bool damage = (message.startsWith("Corrupt JPEG data") && !message.contains("extraneous bytes")) ||
                        message.startsWith("Premature end of JPEG file");
    if (damage && jpegDamage.isEmpty()) jpegDamage = message;
}

// Qt leaves libpng's default error handler in place, which prints a fatal error ("libpng error: …") on
// standard error itself, past any message handler: only for that is standard error set aside. Reading
// the header alone can meet that error too.
template <typename Reading>
auto quietly(Reading reading) {
    const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    std::fflush(stderr);
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    const auto result = reading();
    std::fflush(stderr);
    if (saved >= 0 && sink >= 0) dup2(saved, STDERR_FILENO);
    if (sink >= 0) close(sink);
    if (saved >= 0) close(saved);
    qInstallMessageHandler(previous);
    return result;
}

// 96 dots per inch, Qt's own default without a screen.
constexpr int StandardDotsPerMeter = 3780;

}  // namespace

bool readImageSize(const std::vector<uint8_t>& file, int32_t& width, int32_t& height) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = quietly([&] { return reader.size(); });
    width = size.width();
    height = size.height();
    return size.isValid();
}

bool decodeImage(const std::vector<uint8_t>& file, RgbImage& image, std::string& error, int32_t width,
                 int32_t height) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The formats refuse an image whose header declares too many pixels; this stops one that declares none.
    QImageReader::setAllocationLimit(200);
    if (width > 0 && height > 0) reader.setScaledSize(QSize(width, height));
    QImage picture;
    jpegDamage.clear();
    if (!quietly([&] { return reader.read(&picture); }) || picture.isNull()) {
        error = reader.errorString().toStdString();
        return false;
    }
    const std::string damage = jpegDamage.isEmpty() ? imageDamage(file) : jpegDamage.toStdString();
    if (!damage.empty()) {
        error = "damaged: " + damage;
        return false;
    }
    image = unwrapped(std::move(picture));
    return true;
}

std::vector<uint8_t> encodePng(const RgbImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage picture = wrapped(image).convertToFormat(QImage::Format_RGB888);
    // Qt takes the resolution from the screen when there is one; the file must not depend on it.
    picture.setDotsPerMeterX(StandardDotsPerMeter);
    picture.setDotsPerMeterY(StandardDotsPerMeter);
    if (!picture.save(&buffer, "PNG")) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

RgbImage scaleImage(const RgbImage& image, int32_t width, int32_t height) {
    return unwrapped(wrapped(image).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
