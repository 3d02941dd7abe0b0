// The disk image, read back by Debian's cbmconvert and checked against the 1541's disk layout.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "formats/d64_format.h"
#include "formats/prg_format.h"
#include "support/c64_test_pictures.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

namespace {

int32_t sectorsOnTrack(int32_t track) { return track <= 17 ? 21 : track <= 24 ? 19 : track <= 30 ? 18 : 17; }
int32_t offsetOf(int32_t track, int32_t sector) {
    int32_t sectors = sector;
    for (int32_t before = 1; before < track; ++before) sectors += sectorsOnTrack(before);
    return sectors * 256;
}
bool markedFree(const Bytes& image, int32_t track, int32_t sector) {
    return image[offsetOf(18, 0) + 4 * track + 1 + sector / 8] & (1 << (sector % 8));
}

ConvertOptions optionsFor(const std::string& outputName) {
    ConvertOptions options;
    options.outputName = outputName;
    return options;
}

}  // namespace

TEST(D64Format, CbmconvertExtractsTheProgramByteForByte) {
    const Picture picture = c64TestPictures()[1].picture;
    TempFolder folder;
    folder.write("my picture.d64", exportD64(picture, optionsFor("my picture.d64")));
    const ProcessResult result = runProcess({"cbmconvert", "-N", "-v1", "-d", "my picture.d64"}, {}, folder.path);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors.find("arning"), std::string::npos) << result.errors;
    EXPECT_EQ(folder.read("my picture.prg"), exportPrg(picture, {}));
}

// cbmconvert allocates a second file from our BAM; if the BAM lied, it would overwrite the first.
TEST(D64Format, AnotherToolCanAddAFileWithoutHarmingOurs) {
    const Picture picture = c64TestPictures()[0].picture;
    TempFolder folder;
    folder.write("pic.d64", exportD64(picture, optionsFor("pic.d64")));
    Bytes large(150 * 254);
    for (size_t index = 0; index < large.size(); ++index) large[index] = uint8_t(index * 13 + index / 256);
    folder.write("large.prg", large);
    ASSERT_EQ(runProcess({"cbmconvert", "-D4", "pic.d64", "-n", "large.prg"}, {}, folder.path).status, 0);
    std::filesystem::remove(folder / "large.prg");
    ASSERT_EQ(runProcess({"cbmconvert", "-N", "-d", "pic.d64"}, {}, folder.path).status, 0);
    EXPECT_EQ(folder.read("pic.prg"), exportPrg(picture, {}));
    EXPECT_EQ(folder.read("large.prg"), large);
}

TEST(D64Format, BamDirectoryAndFileChainAgree) {
    const Bytes image = exportD64(c64TestPictures()[0].picture, optionsFor("Show.D64"));
    ASSERT_EQ(image.size(), size_t(D64ImageSize));
    const int32_t bam = offsetOf(18, 0), directory = offsetOf(18, 1);
    EXPECT_EQ(image[bam], 18);
    EXPECT_EQ(image[bam + 1], 1);
    EXPECT_EQ(image[bam + 2], 'A');
    EXPECT_EQ(std::string(image.begin() + bam + 0x90, image.begin() + bam + 0xA0), "SHOW" + std::string(12, '\xA0'));
    EXPECT_EQ(std::string(image.begin() + bam + 0xA5, image.begin() + bam + 0xA7), "2A");

    // Follow the file's chain, as a drive reads it.
    EXPECT_EQ(image[directory], 0);
    EXPECT_EQ(image[directory + 1], 0xFF);
    EXPECT_EQ(image[directory + 2], 0x82);
    EXPECT_EQ(std::string(image.begin() + directory + 5, image.begin() + directory + 21), "SHOW" + std::string(12, '\xA0'));
    for (int32_t entry = 1; entry < 8; ++entry) EXPECT_EQ(image[directory + 32 * entry + 2], 0) << "entry " << entry;
    std::set<std::pair<int32_t, int32_t>> chain{{18, 0}, {18, 1}};
    Bytes file;
    for (int32_t track = image[directory + 3], sector = image[directory + 4]; track != 0;) {
        ASSERT_TRUE(track >= 1 && track <= 35 && sector < sectorsOnTrack(track));
        ASSERT_TRUE(chain.insert({track, sector}).second) << "the chain loops";
        const int32_t offset = offsetOf(track, sector);
        const int32_t end = image[offset] == 0 ? image[offset + 1] + 1 : 256;
        file.insert(file.end(), image.begin() + offset + 2, image.begin() + offset + end);
        track = image[offset];
        sector = image[offset + 1];
    }
    EXPECT_EQ(file, exportPrg(c64TestPictures()[0].picture, {}));
    const int32_t blocks = image[directory + 30] | image[directory + 31] << 8;
    EXPECT_EQ(blocks, int32_t(chain.size()) - 2);

    // Every track's count matches its bits; exactly the used sectors are marked used.
    int32_t freeBlocks = 0;
    for (int32_t track = 1; track <= 35; ++track) {
        int32_t bits = 0;
        for (int32_t sector = 0; sector < 24; ++sector) {
            const bool free = markedFree(image, track, sector);
            if (sector >= sectorsOnTrack(track)) EXPECT_FALSE(free) << track << "/" << sector;
            else EXPECT_EQ(free, chain.count({track, sector}) == 0) << track << "/" << sector;
            bits += free;
        }
        EXPECT_EQ(image[bam + 4 * track], bits) << "track " << track;
        if (track != 18) freeBlocks += image[bam + 4 * track];
    }
    EXPECT_EQ(freeBlocks, 664 - blocks);  // what the directory listing shows as BLOCKS FREE
}

struct NameCase {
    const char* label;
    const char* outputName;
    const char* diskName;
};

class D64Name : public testing::TestWithParam<NameCase> {};

TEST_P(D64Name, IsTheUpperCaseStem) { EXPECT_EQ(diskFileName(GetParam().outputName), GetParam().diskName); }

INSTANTIATE_TEST_SUITE_P(
    Names, D64Name,
    testing::Values(NameCase{"Plain", "sunset.d64", "SUNSET"}, NameCase{"MixedCaseAndDigits", "Pic 2.D64", "PIC 2"},
                    NameCase{"LongCut", "a very long picture name.d64", "A VERY LONG PICT"},
                    NameCase{"UnsafeCharacters", "a\"b*c?d,e:f=g_h~.d64", "A-B-C-D-E-F-G-H-"},
                    NameCase{"NonAscii", "\xC3\xBC" "ber.d64", "--BER"}, NameCase{"OnlyDots", ".d64", "PICTURE"},
                    NameCase{"StandardOutput", "-", "PICTURE"}, NameCase{"InnerDots", "v1.2.d64", "V1.2"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });
