#include <gtest/gtest.h>

#include "formats/raw_text_format.h"

static Bytes numberedFile() {
    Bytes file(2001);
    for (size_t index = 0; index < file.size(); ++index) file[index] = uint8_t(index * 7);
    return file;
}

TEST(RawTextFormat, ReadsCodesColoursAndBackgroundAsTheyAre) {
    const Bytes file = numberedFile();
    const ImportedPicture imported = importRawText(file, {});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.picture.codes[0], file[0]);
    EXPECT_EQ(imported.picture.codes[999], file[999]);
    EXPECT_EQ(imported.picture.colours[0], file[1000]);
    EXPECT_EQ(imported.picture.colours[999], file[1999]);
    EXPECT_EQ(imported.picture.background, file[2000]);
}

TEST(RawTextFormat, WritesTheBytesItRead) {
    const Bytes file = numberedFile();
    EXPECT_EQ(exportRawText(importRawText(file, {}).picture, {}), file);
}

struct WrongSize {
    const char* name;
    size_t size;
    const char* error;
};

class RawTextWrongSize : public testing::TestWithParam<WrongSize> {};

TEST_P(RawTextWrongSize, IsRefusedWithItsSize) {
    EXPECT_EQ(importRawText(Bytes(GetParam().size, 0), {}).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RawTextWrongSize,
                         testing::Values(WrongSize{"Empty", 0, "0 bytes, a picture file has 2001"},
                                         WrongSize{"OneByte", 1, "1 byte, a picture file has 2001"},
                                         WrongSize{"OneShort", 2000, "2000 bytes, a picture file has 2001"},
                                         WrongSize{"OneOver", 2002, "2002 bytes, a picture file has 2001"}),
                         [](const testing::TestParamInfo<WrongSize>& info) { return std::string(info.param.name); });
