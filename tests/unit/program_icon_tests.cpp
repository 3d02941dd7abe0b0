// The program's icon: a crisp heart cell at every installed size, and the window carries it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/program_fixture.h"
#include "support/fake_platform.h"
#include "app/editor_session.h"
#include "view/palette.h"
#include "view/program_icon.h"

namespace {

// Fills the session palette, because the test reads the frame, paper and ink colours from
// session.palette.
class ProgramIconSize : public testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { fillPalette(session); }
};

// Checks every installed icon size: each pixel must be the frame colour inside the frame band and
// otherwise paper or ink, and ink must appear exactly where programIconGlyphRow lights a dot. The
// lit pixels' bounding box then has to be 7 dots square and centred to within one pixel.
TEST_P(ProgramIconSize, FrameAroundPaperWithTheHeartInWholeDotsCentred) {
    const int32_t size = GetParam();
    const ProgramIconLayout layout = programIconLayout(size);
    const std::vector<uint32_t> pixels = drawProgramIcon(size);
    ASSERT_EQ(pixels.size(), size_t(size) * size);
    // Frame, paper and ink are palette entries 14, 6 and 1.
    const uint32_t frame = session.palette[14], paper = session.palette[6], ink = session.palette[1];
    // The bounding box starts out empty (left = size, right = -1) so that the first lit pixel sets
    // all four edges.
    int32_t left = size, right = -1, top = size, bottom = -1;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const uint32_t pixel = pixels[size_t(y) * size + x];
            const bool inFrame = x < layout.frameWidth || y < layout.frameWidth || x >= size - layout.frameWidth ||
                                 y >= size - layout.frameWidth;
            if (inFrame) {
                ASSERT_EQ(pixel, frame) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(pixel == paper || pixel == ink) << x << "," << y;
            // Every glyph pixel is one colour across its whole dot.
            const int32_t dotX = x - layout.glyphX, dotY = y - layout.glyphY;
            // A dot is lit when its row's bit is set, counting from the top bit: 0x80 >> column
            // makes column 0 the leftmost dot. The range checks come first so that negative
            // offsets never reach the division.
            const bool lit = dotX >= 0 && dotY >= 0 && dotX < 8 * layout.dotSize && dotY < 8 * layout.dotSize &&
                             (programIconGlyphRow(dotY / layout.dotSize) & (0x80 >> (dotX / layout.dotSize)));
            ASSERT_EQ(pixel == ink, lit) << x << "," << y;
            if (lit) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // The heart is 7 dots square; its margins differ by at most one pixel.
    EXPECT_EQ(right - left + 1, 7 * layout.dotSize);
    EXPECT_EQ(bottom - top + 1, 7 * layout.dotSize);
    EXPECT_LE(std::abs(left - (size - 1 - right)), 1);
    EXPECT_LE(std::abs(top - (size - 1 - bottom)), 1);
    EXPECT_GE(layout.frameWidth, 1);
    // At least one paper pixel has to separate the frame from the nearest lit pixel on the left.
    EXPECT_GE(left - layout.frameWidth, 1) << "paper shows between the frame and the heart";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconSize, testing::ValuesIn(ProgramIconSizes),
                         [](const testing::TestParamInfo<int32_t>& info) { return "Size" + std::to_string(info.param); });

// Compares programIconGlyphRow with a literal eight-row table, row by row.
TEST(ProgramIconDesign, IsTheUpperCaseHeartOfTheRom) {
    const uint8_t heart[8] = {0x36, 0x7F, 0x7F, 0x7F, 0x3E, 0x1C, 0x08, 0x00};
    for (int32_t row = 0; row < 8; ++row) EXPECT_EQ(programIconGlyphRow(row), heart[row]) << row;
}

// The icon drawn here from its design, apart from the drawing under test: the ROM's heart in white dots
// on blue paper in a light blue frame, the heart's lit 7 × 7 dots placed where the table says.
struct IconPlacement {
    // size is the icon edge in pixels, frame the frame band's width, and dot the pixels per glyph
    // dot.
    int32_t size, frame, dot, glyphX, glyphY;  // glyphX, glyphY: the glyph cell's top-left pixel
};

// For size 64 the frame is 4 pixels and each dot is 6, so the 48-pixel glyph cell spans x 5 to 52
// and y 11 to 58, inside the paper area between 4 and 59.
const IconPlacement IconPlacements[] = {
    {16, 1, 1, 3, 4},    {24, 1, 2, 3, 5},      {32, 2, 3, 2, 5},      {48, 3, 4, 6, 10},
    {64, 4, 6, 5, 11},   {128, 8, 12, 10, 22},  {256, 16, 24, 20, 44},
};

std::vector<uint32_t> iconDrawnHere(const IconPlacement& at) {
    const uint8_t heart[8] = {0x36, 0x7F, 0x7F, 0x7F, 0x3E, 0x1C, 0x08, 0x00};
    // The colours are packed with red in the low byte, matching palette entries 14 (light blue), 6
    // (blue) and white.
    const uint32_t frame = 108 | 94 << 8 | 181 << 16, paper = 53 | 40 << 8 | 121 << 16, ink = 0xFFFFFF;
    std::vector<uint32_t> pixels(size_t(at.size) * at.size);
    for (int32_t y = 0; y < at.size; ++y)
        for (int32_t x = 0; x < at.size; ++x) {
            // Division truncates toward zero, so x = glyphX - 1 with dot 2 gives dotX 0; the x >=
            // glyphX test on the next line keeps that pixel out of the glyph.
            const int32_t dotX = (x - at.glyphX) / at.dot, dotY = (y - at.glyphY) / at.dot;
            const bool inGlyph = x >= at.glyphX && y >= at.glyphY && dotX < 8 && dotY < 8;
            // A pixel is in the frame when its distance to the nearest edge is less than the frame
            // width.
            const bool inFrame = std::min({x, y, at.size - 1 - x, at.size - 1 - y}) < at.frame;
            // The frame is tested first, so it covers any glyph dot that would fall inside the
            // band.
            pixels[size_t(y) * at.size + x] = inFrame                                     ? frame
                                              : inGlyph && (heart[dotY] & (0x80 >> dotX)) ? ink
                                                                                          : paper;
        }
    return pixels;
}

class ProgramIconDrawing : public testing::TestWithParam<IconPlacement> {};

TEST_P(ProgramIconDrawing, EqualsTheDesignDrawnHere) {
    // Compares the whole pixel vector, so every pixel must match, including the exact frame colour
    // and its width.
    EXPECT_EQ(drawProgramIcon(GetParam().size), iconDrawnHere(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconDrawing, testing::ValuesIn(IconPlacements),
                         [](const testing::TestParamInfo<IconPlacement>& info) {
                             return "Size" + std::to_string(info.param.size);
                         });

TEST(ProgramIconDrawing, ReadsAsAHeartAtSixteenPixels) {
    const char* const expected[16] = {
        "FFFFFFFFFFFFFFFF", "F..............F", "F..............F", "F..............F",
        "F....##.##.....F", "F...#######....F", "F...#######....F", "F...#######....F",
        "F....#####.....F", "F.....###......F", "F......#.......F", "F..............F",
        "F..............F", "F..............F", "F..............F", "FFFFFFFFFFFFFFFF",
    };
    const std::vector<uint32_t> pixels = drawProgramIcon(16);
    for (int32_t y = 0; y < 16; ++y) {
        std::string row;
        for (int32_t x = 0; x < 16; ++x) {
            const uint32_t pixel = pixels[size_t(y) * 16 + x];
            // White maps to '#' and paper to '.'; any other colour, such as the frame, maps to
            // 'F'.
            row += pixel == 0xFFFFFF ? '#' : pixel == (53 | 40 << 8 | 121 << 16) ? '.' : 'F';
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

using ProgramIconWindow = ProgramTest;

// The fake platform records each icon handed to the window; they must come in ProgramIconSizes
// order, one per size, each equal to a fresh drawing.
TEST_F(ProgramIconWindow, StartUpGivesTheWindowEverySizeOfTheIcon) {
    ASSERT_EQ(fake.windowIcons.size(), std::size(ProgramIconSizes));
    for (size_t i = 0; i < fake.windowIcons.size(); ++i)
        EXPECT_EQ(fake.windowIcons[i], drawProgramIcon(ProgramIconSizes[i])) << ProgramIconSizes[i];
}

}  // namespace
