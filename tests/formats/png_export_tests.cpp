// PNG output: every cell, the background and the border in their colours, at every scale, with and without
// the border (tests/unit/png_export_screen_view_tests.cpp holds it against the editor's screen view).
#include <gtest/gtest.h>

#include "formats/image_format.h"
#include "platform/image_codec.h"
#include "support/decoded_png.h"

namespace {

constexpr uint32_t Red = 0x2B3768;         // 2
constexpr uint32_t White = 0xFFFFFF;       // 1
constexpr uint32_t Blue = 0x792835;        // 6
constexpr uint32_t Green = 0x438D58;       // 5
constexpr uint32_t LightGreen = 0x84D29A;  // 13

// Blue background (byte 0x16), green border: a full red cell top left, '@' in white beside it, and a full
// cell in colour byte 18 (red again) bottom right; every other cell blank, showing the background.
Picture probedPicture() {
    Picture picture = blankPicture();
    picture.codes[0] = 160;
    picture.colours[0] = 2;
    picture.codes[1] = 0;  // '@': top row 00111100
    picture.colours[1] = 1;
    picture.codes[CellCount - 1] = 160;
    picture.colours[CellCount - 1] = 18;
    picture.colours[2] = 13;  // a blank cell's colour never shows
    picture.background = 0x16;
    picture.border = 5;
    return picture;
}

struct ExportProbe {
    const char* name;
    int32_t scale;
    bool withBorder;
    int32_t x;  // in C64 pixels from the picture's top-left corner; multiplied by the scale
    int32_t y;
    int32_t within;  // pixels added after scaling, to probe inside a scaled square
    uint32_t colour;
};

class PngPixels : public testing::TestWithParam<ExportProbe> {};

TEST_P(PngPixels, ShowTheirColour) {
    const ExportProbe& probe = GetParam();
    ConvertOptions options;
    options.scale = probe.scale;
    options.withBorder = probe.withBorder;
    const RgbImage image = decoded(exportPng(probedPicture(), options));
    const int32_t s = probe.scale;
    EXPECT_EQ(image.width, s * (probe.withBorder ? 384 : 320));
    EXPECT_EQ(image.height, s * (probe.withBorder ? 272 : 200));
    const int32_t left = probe.withBorder ? 32 : 0, top = probe.withBorder ? 35 : 0;
    EXPECT_EQ(pixelAt(image, s * (left + probe.x) + probe.within, s * (top + probe.y) + probe.within), probe.colour);
}

std::vector<ExportProbe> exportProbes() {
    std::vector<ExportProbe> probes;
    for (const int32_t scale : {1, 3})
        for (const bool border : {false, true}) {
            const std::string suffix = "Scale" + std::to_string(scale) + (border ? "WithBorder" : "");
            auto add = [&](const char* name, int32_t x, int32_t y, int32_t within, uint32_t colour) {
                static std::vector<std::string> names;  // the probes keep pointers to their names
                names.push_back(name + suffix);
                probes.push_back({names.back().c_str(), scale, border, x, y, within, colour});
            };
            add("FullCellTopLeft", 0, 0, 0, Red);
            add("FullCellLastPixel", 7, 7, scale - 1, Red);
            add("BlankCellShowsBackgroundNotItsColour", 17, 3, 0, Blue);
            add("AtSignClearBitEnd", 9, 0, scale - 1, Blue);
            add("AtSignSetBit", 10, 0, 0, White);
            add("AtSignSecondRow", 10, 1, 0, White);
            add("ColourByteAbove15LastPixel", 319, 199, scale - 1, Red);
            add("BackgroundBeforeTheLastCell", 311, 199, scale - 1, Blue);
            if (border) {
                add("BorderTopLeftCorner", -32, -35, 0, Green);
                add("BorderLeftOfThePicture", -1, 0, scale - 1, Green);
                add("BorderAboveThePicture", 0, -1, scale - 1, Green);
                add("BorderRightOfThePicture", 320, 199, 0, Green);
                add("BorderBelowThePicture", 319, 200, 0, Green);
                add("BorderBottomRightCorner", 320 + 31, 200 + 36, scale - 1, Green);
            }
        }
    return probes;
}

INSTANTIATE_TEST_SUITE_P(Probes, PngPixels, testing::ValuesIn(exportProbes()),
                         [](const testing::TestParamInfo<ExportProbe>& info) { return std::string(info.param.name); });

TEST(PngExport, BorderInThePicturesBorderColour) {
    Picture picture = probedPicture();
    picture.border = 13;
    ConvertOptions options;
    options.withBorder = true;
    EXPECT_EQ(pixelAt(decoded(exportPng(picture, options)), 0, 0), LightGreen);
}

}  // namespace
