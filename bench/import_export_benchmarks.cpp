// Export and Import as the editor runs them: the seven writers of Export together, and Import of a
// camera-sized photograph from its file (reading, decoding, fitting, matching, showing).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

#include "bench_setup.h"
#include "convert/format_table.h"
#include "convert/picture_files.h"
#include "file/import_export.h"
#include "formats/raw_text_format.h"
#include "app/editor_session.h"
#include "support/picture_image.h"
#include "support/temp_folder.h"

namespace {

void BM_ExportAllFormats(benchmark::State& state) {
    fillBusyPicture(5);
    Bytes file = currentImage();
    file.push_back(6);
    const Picture picture = importRawText(file, ConvertOptions{}).picture;
    ConvertOptions options;
    options.charset = CharsetUpper;
    static const char* const Names[] = {"pic.png", "pic.prg", "pic.d64", "pic.asm", "pic.seq", "pic.c", "pic.json"};
    for (auto _ : state)
        for (const char* name : Names)
            benchmark::DoNotOptimize(pictureFileBytes(picture, name, *formatOfPath(name), options));
}

// 4000 × 3000 pixels of soft light, round shapes and sensor noise, as a JPEG file of a camera.
std::string largePhotograph() {
    static std::string path;
    if (!path.empty()) return path;
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(70, 120, 190));
    sky.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(image.rect(), sky);
    const struct { int x, y, r; QColor colour; } shapes[] = {
        {1100, 1000, 600, QColor(220, 170, 120)}, {2900, 1700, 800, QColor(60, 110, 70)}, {2000, 2400, 400, QColor(200, 60, 50)}};
    for (const auto& shape : shapes) {
        QRadialGradient shade(shape.x - shape.r / 3, shape.y - shape.r / 3, shape.r * 1.3);
        shade.setColorAt(0, shape.colour.lighter(140));
        shade.setColorAt(1, shape.colour.darker(160));
        painter.setBrush(shade);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(shape.x, shape.y), shape.r, shape.r);
    }
    painter.end();
    std::mt19937 random(22);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(random() % 17) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                           qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    path = makeTempFolder("bench") + "/photograph.jpg";
    image.save(QString::fromStdString(path), "JPEG", 90);
    std::atexit([] {
        unlink(path.c_str());
        rmdir(path.substr(0, path.rfind('/')).c_str());
    });
    return path;
}

void BM_ImportLargePhoto(benchmark::State& state) {
    const std::string path = largePhotograph();
    for (auto _ : state) importPictureFile(session, path);
}

}  // namespace

BENCHMARK(BM_ExportAllFormats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportLargePhoto)->Unit(benchmark::kMillisecond);
