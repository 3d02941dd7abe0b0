// The real tegrel-convert --thumbnail, as a file manager's thumbnailer entry runs it.
#include <gtest/gtest.h>

#include "platform/image_codec.h"
#include "support/convert_command_fixture.h"

namespace {

using ThumbnailCommand = ConvertCommand;

// The top 12 rows reverse spaces in red (2), the rest spaces, on blue (6).
std::string halfRedPicture() {
    // 2001 bytes: 1000 screen codes, then 1000 colours, then one background byte. Cells 0 to 479
    // fill the top 12 rows of 40 columns.
    std::string bytes(2001, '\0');
    for (int32_t cell = 0; cell < 1000; ++cell) {
        // 160 is 32 with its top bit set, so it is the reverse form of the space that every other
        // cell holds.
        bytes[size_t(cell)] = char(cell < 480 ? 160 : 32);
        bytes[size_t(1000 + cell)] = char(2);
    }
    bytes[2000] = char(6);
    return bytes;
}

// Components are packed lowest byte first (104 in bits 0 to 7, 55 in 8 to 15, 43 in 16 to 23),
// matching pixels masked to 24 bits.
constexpr uint32_t Red = 104 | 55 << 8 | 43 << 16;
constexpr uint32_t Blue = 53 | 40 << 8 | 121 << 16;

// asked is the number given to --thumbnail; width and height are the PNG size expected for it.
struct SizeCase {
    int32_t asked;
    int32_t width;
    int32_t height;
};

class ThumbnailSize : public ConvertCommand, public testing::WithParamInterface<SizeCase> {};

TEST_P(ThumbnailSize, IsAPngOfThePictureThatFitsTheSizeAsked) {
    const SizeCase& c = GetParam();
    write("pic.rawtext", halfRedPicture());
    // A file manager's output name need not end in .png.
    const ProcessResult result = run({"--thumbnail", std::to_string(c.asked), "--from", "rawtext", "pic.rawtext", "thumb"});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    const std::string file = read("thumb");
    // The eight-byte PNG signature is checked before decoding, so a file of another kind fails
    // with its own message.
    ASSERT_EQ(file.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << "not a PNG file";
    RgbImage image;
    std::string error;
    ASSERT_TRUE(decodeImage(std::vector<uint8_t>(file.begin(), file.end()), image, error)) << error;
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    // Whatever the case, the longer side may not exceed the size asked.
    EXPECT_LE(std::max(image.width, image.height), c.asked);
    // Pixels are stored row by row, so (x, y) is at y * width + x; the mask drops everything above
    // the low 24 bits.
    auto pixel = [&](int32_t x, int32_t y) { return image.pixels[size_t(y) * size_t(image.width) + size_t(x)] & 0xFFFFFF; };
    // The top-left pixel must be the red of the reversed cells, because a border around the
    // picture would put another colour there.
    EXPECT_EQ(pixel(0, 0), Red) << "no border around the picture";
    // The bottom rows are plain spaces, so their pixels show the background colour 6.
    EXPECT_EQ(pixel(image.width - 1, image.height - 1), Blue) << "the background shows";
}

// Up to 320 the expected image is the asked width at 8:5 (128 gives 128x80). Above it the expected
// image is the largest whole multiple of 320x200 that fits: 500 gives 320x200, 640 gives 640x400
// and 4096 gives 2560x1600 at eight times.
INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailSize,
                         testing::Values(SizeCase{16, 16, 10}, SizeCase{128, 128, 80}, SizeCase{256, 256, 160},
                                         SizeCase{320, 320, 200}, SizeCase{500, 320, 200}, SizeCase{640, 640, 400},
                                         SizeCase{4096, 2560, 1600}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.asked); });

TEST_F(ThumbnailCommand, ADamagedPictureGivesNoThumbnailAndStatusOne) {
    // Cut to 2000 bytes, one short of the 2001 that the error text says a picture file has.
    write("pic.rawtext", halfRedPicture().substr(0, 2000));
    const ProcessResult result = run({"--thumbnail", "128", "--from", "rawtext", "pic.rawtext", "thumb.png"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: pic.rawtext: 2000 bytes, a picture file has 2001\n");
    // Only the input is left, so a failed thumbnail writes no partial output.
    EXPECT_EQ(files(), std::vector<std::string>{"pic.rawtext"});
}

TEST_F(ThumbnailCommand, SizesOutOfRangeAndOtherFormatsAreUsageErrors) {
    write("pic.rawtext", halfRedPicture());
    // 8 is below the smallest size the cases use, "big" is not a number, and --to seq names a
    // format other than PNG. Each of these must exit with status 2.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--thumbnail", "8", "pic.rawtext", "t.png"},
          std::vector<std::string>{"--thumbnail", "big", "pic.rawtext", "t.png"},
          std::vector<std::string>{"--thumbnail", "128", "--to", "seq", "pic.rawtext", "t.seq"}}) {
        const ProcessResult result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments[1];
    }
    // None of the usage errors may leave an output file behind.
    EXPECT_EQ(files(), std::vector<std::string>{"pic.rawtext"});
}

}  // namespace
