// The real tegrel-convert with images: PNG out and in, other image formats in, a broken image refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/image_codec.h"
#include "support/convert_command_fixture.h"

namespace {

// An image program a user might have, looked up on PATH; empty when there is none.
std::string programOnPath(const std::string& name) {
    // PATH is split at ':'. Empty entries are skipped, and the first executable match is returned.
    // An unset PATH gives an empty string.
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return folder + "/" + name;
    return {};
}

using ImageCommand = ConvertCommand;

// Letters A..Z (each glyph unlike any other) in colours 1..15 on black: a picture an image gives back as it is.
std::string letterPicture() {
    // Codes cycle 1..26 and colours 1..15, with background 0. For example, cell 30 has code 1 + 30
    // % 26 = 5 and colour 1 + 30 % 15 = 1.
    std::string bytes(2001, '\0');
    for (int32_t cell = 0; cell < 1000; ++cell) {
        bytes[size_t(cell)] = char(1 + cell % 26);
        bytes[size_t(1000 + cell)] = char(1 + cell % 15);
    }
    return bytes;
}

// Width and height from a PNG file's header chunk.
std::pair<uint32_t, uint32_t> pngSize(const std::string& file) {
    auto number = [&](size_t at) {
        // This reads four bytes as a big-endian 32-bit number.
        return uint32_t(uint8_t(file[at])) << 24 | uint32_t(uint8_t(file[at + 1])) << 16 |
               uint32_t(uint8_t(file[at + 2])) << 8 | uint32_t(uint8_t(file[at + 3]));
    };
    // Width and height sit at bytes 16 and 20, after the 8-byte signature and IHDR's length and
    // type. Anything shorter or not a PNG gives {0, 0}, so the comparison fails instead of reading
    // past the end.
    if (file.size() < 24 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    return {number(16), number(20)};
}

TEST_F(ImageCommand, WritesPngAtTheScaleAskedWithTheBorder) {
    write("a.rawtext", letterPicture());
    EXPECT_EQ(run({"a.rawtext", "plain.png"}).status, 0);
    // 40 × 25 cells of 8 × 8 pixels give 320 × 200 at scale 1.
    EXPECT_EQ(pngSize(read("plain.png")), std::make_pair(320u, 200u));
    const ProcessResult framed = run({"--scale", "2", "--with-border", "a.rawtext", "framed.png"});
    EXPECT_EQ(framed.status, 0) << framed.errors;
    // A .rawtext file holds no border: the one drawn is named.
    EXPECT_EQ(framed.errors, "tegrel-convert: a.rawtext: holds no border colour; --with-border draws the border in "
                             "colour 14 (--border N chooses another)\n");
    // 768 × 544 at scale 2 is 384 × 272 unscaled. That is a border of (384 − 320) / 2 = 32 pixels
    // at each side and (272 − 200) / 2 = 36 at top and bottom.
    EXPECT_EQ(pngSize(read("framed.png")), std::make_pair(768u, 544u));
    const ProcessResult piped = run({"--from", "rawtext", "--to", "png", "--scale", "8", "-", "-"}, letterPicture());
    EXPECT_EQ(piped.status, 0) << piped.errors;
    // At scale 8 without a border this is 2560 × 1600, written to standard output.
    EXPECT_EQ(pngSize(piped.output), std::make_pair(2560u, 1600u));
}

TEST_F(ImageCommand, APngWrittenReadsBackToThePictureAndItsBorder) {
    write("a.rawtext", letterPicture());
    // The border colour drawn, 4, is what reading the PNG back must find.
    ASSERT_EQ(run({"--scale", "3", "--with-border", "--border", "4", "a.rawtext", "a.png"}).status, 0);
    const ProcessResult back = run({"a.png", "b.rawtext"});
    EXPECT_EQ(back.status, 0) << back.errors;
    EXPECT_EQ(back.errors, "tegrel-convert: a.png: border colour 4 found around the picture\n"
                           "tegrel-convert: b.rawtext: the border colour is not kept: Raw Text files have no place for it\n");
    EXPECT_EQ(read("b.rawtext"), letterPicture());
}

TEST_F(ImageCommand, APngWrittenReadsBackUnderTheRgbMetricToo) {
    write("a.rawtext", letterPicture());
    ASSERT_EQ(run({"--scale", "2", "a.rawtext", "a.png"}).status, 0);
    const ProcessResult back = run({"--metric", "rgb", "a.png", "b.rawtext"});
    EXPECT_EQ(back.status, 0) << back.errors;
    EXPECT_EQ(read("b.rawtext"), letterPicture());
}

// A smooth gradient: each metric gives its own picture; --codes keeps every cell to the codes listed.
TEST_F(ImageCommand, MetricAndCodesChooseWhatIsDrawn) {
    // The low byte follows x and the next byte follows y, while the third byte is fixed at 0x40. A
    // smooth ramp makes the two metrics choose differently.
    RgbImage image{640, 400, std::vector<uint32_t>(640 * 400)};
    for (int32_t y = 0; y < 400; ++y)
        for (int32_t x = 0; x < 640; ++x) image.pixels[size_t(y * 640 + x)] = uint32_t(x * 255 / 640) | uint32_t(y * 255 / 400) << 8 | 0x400000;
    const std::vector<uint8_t> file = encodePng(image);
    write("ramp.png", std::string(file.begin(), file.end()));
    ASSERT_EQ(run({"ramp.png", "perceptual.rawtext"}).status, 0);
    ASSERT_EQ(run({"--metric", "rgb", "ramp.png", "rgb.rawtext"}).status, 0);
    EXPECT_NE(read("perceptual.rawtext"), read("rgb.rawtext"));
    ASSERT_EQ(run({"--metric", "perceptual", "ramp.png", "named.rawtext"}).status, 0);
    // Naming perceptual gives the same picture as giving no --metric.
    EXPECT_EQ(read("named.rawtext"), read("perceptual.rawtext"));

    // Ranges are inclusive: 64-127 allows 127, hence the check code < 128.
    const ProcessResult limited = run({"--codes", "32,160,64-127,192-255", "ramp.png", "limited.rawtext"});
    ASSERT_EQ(limited.status, 0) << limited.errors;
    const std::string picture = read("limited.rawtext");
    for (int32_t cell = 0; cell < 1000; ++cell) {
        const int32_t code = uint8_t(picture[size_t(cell)]);
        EXPECT_TRUE(code == 32 || code == 160 || (code >= 64 && code < 128) || code >= 192) << cell << ": " << code;
    }
}

// The named sets are their lists, and names mix with numbers.
TEST_F(ImageCommand, CodeSetsByNameDrawWhatTheirListsDraw) {
    RgbImage image{320, 200, std::vector<uint32_t>(320 * 200)};
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 320; ++x) image.pixels[size_t(y * 320 + x)] = uint32_t((x ^ y) * 7 % 256) | uint32_t(y) << 8;
    const std::vector<uint8_t> file = encodePng(image);
    write("pattern.png", std::string(file.begin(), file.end()));
    // Each named set must draw exactly what its number list draws. "blocks,48-57" checks that a
    // name mixes with a range, and that list order does not matter.
    const std::pair<const char*, const char*> sets[] = {
        {"all", "0-255"},
        {"graphics", "32,64-127,160,192-255"},
        {"blocks", "32,92,96-98,102,104,108,123,124,126,127,160,220,224-226,230,232,236,251,252,254,255"},
        {"blocks,48-57", "48-57,32,92,96-98,102,104,108,123,124,126,127,160,220,224-226,230,232,236,251,252,254,255"},
    };
    for (const auto& [name, list] : sets) {
        SCOPED_TRACE(name);
        const ProcessResult named = run({"--codes", name, "pattern.png", "named.rawtext"});
        ASSERT_EQ(named.status, 0) << named.errors;
        ASSERT_EQ(run({"--codes", list, "pattern.png", "listed.rawtext"}).status, 0);
        EXPECT_EQ(read("named.rawtext"), read("listed.rawtext"));
    }
}

TEST_F(ImageCommand, ReadsOtherImageFormats) {
    const std::string convert = programOnPath("convert");
    if (convert.empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    write("a.rawtext", letterPicture());
    ASSERT_EQ(run({"a.rawtext", "a.png"}).status, 0);
    // GIF and BMP keep every pixel, so the picture comes back whole; JPEG only approximately.
    for (const std::string name : {"a.gif", "a.bmp", "a.jpg"}) {
        // ImageMagick picks each output format from the file extension.
        const ProcessResult made = runProcess({convert, path("a.png"), path(name)});
        ASSERT_EQ(made.status, 0) << made.errors;
        const ProcessResult result = run({name, name + ".rawtext"});
        EXPECT_EQ(result.status, 0) << name << ": " << result.errors;
        // JPEG is lossy, so only the output's size is checked.
        if (name == "a.jpg")
            EXPECT_EQ(read(name + ".rawtext").size(), 2001u);
        else
            EXPECT_EQ(read(name + ".rawtext"), letterPicture()) << name;
    }
}

TEST_F(ImageCommand, ACorruptPngIsRefusedAndNothingIsWritten) {
    write("a.rawtext", letterPicture());
    ASSERT_EQ(run({"a.rawtext", "a.png"}).status, 0);
    std::string broken = read("a.png");
    broken.resize(broken.size() / 2);
    write("bad.png", broken);
    // Removing the good files leaves bad.png alone, so files() shows whether an output was
    // written.
    fs::remove(path("a.png"));
    fs::remove(path("a.rawtext"));
    const ProcessResult result = run({"bad.png", "out.rawtext"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: bad.png: not an image that can be read (Unable to read image data)\n");
    EXPECT_EQ(files(), std::vector<std::string>{"bad.png"});
}

// Damaged images from the fuzz corpus: a decoder would fill in what is missing; they are refused instead.
struct DamagedImage {
    const char* name;
    const char* file;    // in tests/fuzz/corpus/image/
    const char* reason;  // the end of the message
};

// Failing cases are printed by name rather than as raw struct bytes.
void PrintTo(const DamagedImage& image, std::ostream* os) { *os << image.name; }

// With no dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string extensionPart(const std::string& file) { return file.substr(file.rfind('.') + 1); }

class DamagedImages : public ConvertCommand, public testing::WithParamInterface<DamagedImage> {};

TEST_P(DamagedImages, AreRefusedWithOneLineAndNothingWritten) {
    std::ifstream source(std::string(TEGREL_SOURCE_DIR) + "/tests/fuzz/corpus/image/" + GetParam().file, std::ios::binary);
    // A missing corpus file stops the case here, before it can pass on an empty input.
    ASSERT_TRUE(source.good());
    // The copy is named in.EXT, so the format is chosen by extension and the message names in.EXT.
    const std::string name = std::string("in.") + extensionPart(GetParam().file);
    write(name, std::string(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()));
    const ProcessResult result = run({name, "out.rawtext"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: " + name + ": not an image that can be read (" + GetParam().reason + ")\n");
    EXPECT_EQ(files(), std::vector<std::string>{name});
}

const DamagedImage DamagedImageCases[] = {
    {"JpegCutInHalf", "damaged-cut-in-half.jpg", "damaged: Corrupt JPEG data: premature end of data segment"},
    {"JpegHeaderOnly", "damaged-header-only.jpg", "Unable to read image data"},
    {"PngCutInHalf", "damaged-cut-in-half.png", "Unable to read image data"},
    {"PngWithoutItsEnd", "damaged-without-end.png", "Unable to read image data"},
    {"PngBadChecksum", "damaged-bad-checksum.png", "Unable to read image data"},
    {"PngHeaderOnly", "damaged-header-only.png", "Unable to read image data"},
    {"GifCutInHalf", "damaged-cut-in-half.gif", "damaged: Failed to read from given file"},
    {"BmpCutInHalf", "damaged-cut-in-half.bmp", "damaged: the file ends before the size its header states"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedImages, testing::ValuesIn(DamagedImageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageCommand, ImagesOtherThanPngAreReadOnly) {
    write("a.rawtext", letterPicture());
    const ProcessResult result = run({"a.rawtext", "a.jpg"});
    // As with petmate, an output format that cannot be written exits with 2.
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("the jpeg format can be read, not written"), std::string::npos) << result.errors;
}

TEST_F(ImageCommand, BackgroundIsChosenUnlessGiven) {
    write("a.rawtext", letterPicture());
    ASSERT_EQ(run({"a.rawtext", "a.png"}).status, 0);
    ASSERT_EQ(run({"a.png", "free.rawtext"}).status, 0);
    // letterPicture's background is 0, and without --background the one chosen for its PNG is 0
    // again.
    EXPECT_EQ(read("free.rawtext")[2000], 0);
    const ProcessResult fixed = run({"--background", "3", "a.png", "fixed.rawtext"});
    EXPECT_EQ(fixed.status, 0) << fixed.errors;
    EXPECT_EQ(read("fixed.rawtext")[2000], 3);
}

TEST_F(ImageCommand, AnImageOfAnotherSizeIsScaledWithANote) {
    // The image is 640 × 480 pixels of one colour, larger than 320 × 200 and of another shape.
    const RgbImage image{640, 480, std::vector<uint32_t>(640 * 480, 0x438D58)};
    const std::vector<uint8_t> file = encodePng(image);
    write("photo.png", std::string(file.begin(), file.end()));
    const ProcessResult result = run({"photo.png", "photo.rawtext"});
    EXPECT_EQ(result.status, 0) << result.errors;
    // Height sets the scale: 640 × 200 / 480 = 266.7, given as 267 wide. The rest of the 320 width
    // is black.
    EXPECT_EQ(result.errors, "tegrel-convert: photo.png: scaled from 640x480 to 267x200, centred on black\n");
    EXPECT_EQ(read("photo.rawtext").size(), 2001u);
}

TEST_F(ImageCommand, HelpNamesTheImageFormatsAndTheFitting) {
    const ProcessResult help = run({"--help"});
    // Each text must appear in the help output, including the format names indented by two spaces.
    for (const char* text : {"  png", "  jpeg", "  gif", "  bmp", "centred on black", "--with-border", "--metric perceptual|rgb",
                             "--codes LIST", "--terminal", "--no-scroll"})
        EXPECT_NE(help.output.find(text), std::string::npos) << text;
}

}  // namespace
