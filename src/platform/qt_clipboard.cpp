#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

#include "platform/clipboard.h"
#include "platform/qt_file_names.h"

namespace {

// Asking another program what it offers is a round trip to it; the answer holds until the clipboard changes.
ClipboardOffer knownOffer;
bool offerKnown = false;

QClipboard* systemClipboard() {
    static bool watched = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!watched) {
        QObject::connect(clipboard, &QClipboard::dataChanged, [] { offerKnown = false; });
        watched = true;
    }
    return clipboard;
}

QByteArray byteArray(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<uint8_t> byteVector(const QByteArray& bytes) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }

// An image type the image library reads, as the clipboard offers it: PNG where it is there.
QString imageFileType(const QMimeData* data) {
    if (data->hasFormat("image/png")) return "image/png";
    for (const QByteArray& type : QImageReader::supportedMimeTypes())
        if (data->hasFormat(QString::fromLatin1(type))) return QString::fromLatin1(type);
    return {};
}

}  // namespace

void putOnClipboard(const std::vector<ClipboardForm>& forms, const std::u32string& text) {
    auto* data = new QMimeData;
    for (const ClipboardForm& form : forms) data->setData(QString::fromStdString(form.type), byteArray(form.bytes));
    data->setText(QString::fromUcs4(text.data(), qsizetype(text.size())));
    systemClipboard()->setMimeData(data);
    offerKnown = false;
}

const ClipboardOffer& clipboardOffer() {
    QClipboard* clipboard = systemClipboard();
    if (offerKnown) return knownOffer;
    knownOffer = ClipboardOffer();
    if (const QMimeData* data = clipboard->mimeData()) {
        for (const QString& type : data->formats()) knownOffer.types.push_back(type.toStdString());
        knownOffer.image = data->hasImage() || !imageFileType(data).isEmpty();
        knownOffer.text = data->hasText();
        knownOffer.files = copiedFiles(*data);
    }
    offerKnown = true;
    return knownOffer;
}

std::vector<uint8_t> clipboardBytes(const std::string& type) {
    const QMimeData* data = systemClipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(QString::fromStdString(type))) return {};
    return byteVector(data->data(QString::fromStdString(type)));
}

std::vector<uint8_t> clipboardImage() {
    const QMimeData* data = systemClipboard()->mimeData();
    if (data == nullptr) return {};
    const QString type = imageFileType(data);
    if (!type.isEmpty()) return byteVector(data->data(type));
    if (!data->hasImage()) return {};
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) return {};
    return byteVector(png);
}

std::u32string clipboardText() {
    const QMimeData* data = systemClipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return {};
    const QList<uint> characters = data->text().toUcs4();
    return std::u32string(characters.begin(), characters.end());
}
