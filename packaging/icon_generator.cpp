// Build-time tool: writes the program's icon into a hicolor tree, as PNG at every size and as SVG.
// Usage: tegrel_icon_generator FOLDER NAME  (writes FOLDER/hicolor/<n>x<n>/apps/NAME.png and
// FOLDER/hicolor/scalable/apps/NAME.svg)
#include <QDir>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "view/palette.h"
#include "view/program_icon.h"

namespace {

std::string svgColour(uint8_t index) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", C64Palette[index] & 0xFF, C64Palette[index] >> 8 & 0xFF,
                  C64Palette[index] >> 16 & 0xFF);
    return text;
}

// The same geometry as the 32-pixel image, in a 32-unit box that scales to any size.
std::string programIconSvg() {
    const ProgramIconLayout layout = programIconLayout(32);
    const int32_t paper = 32 - 2 * layout.frameWidth;
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\""
        << " shape-rendering=\"crispEdges\">\n"
        << "  <rect width=\"32\" height=\"32\" fill=\"" << svgColour(ProgramIcon.frameColour) << "\"/>\n"
        << "  <rect x=\"" << layout.frameWidth << "\" y=\"" << layout.frameWidth << "\" width=\"" << paper
        << "\" height=\"" << paper << "\" fill=\"" << svgColour(ProgramIcon.paperColour) << "\"/>\n"
        << "  <g fill=\"" << svgColour(ProgramIcon.inkColour) << "\">\n";
    for (int32_t row = 0; row < 8; ++row)
        for (int32_t column = 0; column < 8;) {
            // One rectangle for each run of lit pixels in a glyph row.
            if (!(programIconGlyphRow(row) & (0x80 >> column))) {
                ++column;
                continue;
            }
            int32_t end = column;
            while (end < 8 && (programIconGlyphRow(row) & (0x80 >> end))) ++end;
            svg << "    <rect x=\"" << layout.glyphX + column * layout.dotSize << "\" y=\""
                << layout.glyphY + row * layout.dotSize << "\" width=\"" << (end - column) * layout.dotSize
                << "\" height=\"" << layout.dotSize << "\"/>\n";
            column = end;
        }
    svg << "  </g>\n</svg>\n";
    return svg.str();
}

bool writePng(const QString& folder, const QString& name, int32_t size) {
    const QString dir = QString("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(dir)) return false;
    std::vector<uint32_t> pixels = drawProgramIcon(size);
    // A colourValue in memory is red, green, blue, unused: the byte order of RGBX8888.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4, QImage::Format_RGBX8888);
    return image.convertToFormat(QImage::Format_RGB888).save(dir + "/" + name + ".png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tegrel_icon_generator FOLDER NAME\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]), name = QString::fromLocal8Bit(argv[2]);
    for (int32_t size : ProgramIconSizes)
        if (!writePng(folder, name, size)) {
            std::fprintf(stderr, "tegrel_icon_generator: cannot write the %d-pixel icon in %s\n", size, argv[1]);
            return 1;
        }
    const QString dir = folder + "/hicolor/scalable/apps";
    std::ofstream svg;
    if (QDir().mkpath(dir)) svg.open((dir + "/" + name + ".svg").toStdString());
    if (!(svg << programIconSvg()) || !svg.flush()) {
        std::fprintf(stderr, "tegrel_icon_generator: cannot write the scalable icon in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
