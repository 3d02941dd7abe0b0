// The program's icon: a crisp heart cell at every installed size, and the window carries it.
#include <gtest/gtest.h>

#include <map>

#include "support/program_fixture.h"
#include "support/fake_platform.h"
#include "view/palette.h"
#include "view/program_icon.h"

namespace {

class ProgramIconSize : public testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { fillPalette(); }
};

TEST_P(ProgramIconSize, FrameAroundPaperWithTheHeartInWholeDotsCentred) {
    const int32_t size = GetParam();
    const ProgramIconLayout layout = programIconLayout(size);
    const std::vector<uint32_t> pixels = drawProgramIcon(size);
    ASSERT_EQ(pixels.size(), size_t(size) * size);
    const uint32_t frame = Palette[14], paper = Palette[6], ink = Palette[1];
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
    EXPECT_GE(left - layout.frameWidth, 1) << "paper shows between the frame and the heart";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconSize, testing::ValuesIn(ProgramIconSizes),
                         [](const testing::TestParamInfo<int32_t>& info) { return "Size" + std::to_string(info.param); });

TEST(ProgramIconDesign, IsTheUpperCaseHeartOfTheRom) {
    const uint8_t heart[8] = {0x36, 0x7F, 0x7F, 0x7F, 0x3E, 0x1C, 0x08, 0x00};
    for (int32_t row = 0; row < 8; ++row) EXPECT_EQ(programIconGlyphRow(row), heart[row]) << row;
}

using ProgramIconWindow = ProgramTest;

TEST_F(ProgramIconWindow, StartUpGivesTheWindowEverySizeOfTheIcon) {
    ASSERT_EQ(fake.windowIcons.size(), std::size(ProgramIconSizes));
    for (size_t i = 0; i < fake.windowIcons.size(); ++i)
        EXPECT_EQ(fake.windowIcons[i], drawProgramIcon(ProgramIconSizes[i])) << ProgramIconSizes[i];
}

}  // namespace
