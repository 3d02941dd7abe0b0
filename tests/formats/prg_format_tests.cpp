// The viewer program, run on a 6502 model, and its source assembled again by acme.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/prg_format.h"
#include "formats/viewer_program.h"
#include "support/c64_test_pictures.h"
#include "support/mos6502.h"
#include "support/prg_run_check.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

static std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PrgRun : public testing::TestWithParam<NamedPicture> {};

TEST_P(PrgRun, ShowsThePictureAndTouchesNothingElse) {
    expectProgramShows(exportPrg(GetParam().picture, {}), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrgRun, testing::ValuesIn(c64TestPictures()),
                         [](const testing::TestParamInfo<NamedPicture>& info) { return info.param.name; });

TEST(PrgFormat, IsTheViewerFollowedByThePicture) {
    const Picture picture = c64TestPictures()[0].picture;
    const Bytes program = exportPrg(picture, {});
    ASSERT_EQ(program.size(), size_t(ViewerProgramSize + 3 + 2 * CellCount));
    EXPECT_EQ(program[0], 0x01);
    EXPECT_EQ(program[1], 0x08);
    EXPECT_TRUE(std::equal(ViewerProgram, ViewerProgram + ViewerProgramSize, program.begin()));
}

// The bytes the converter emits are those acme makes of the viewer's source, and its listing is current.
TEST(ViewerSource, AssemblesToTheEmittedCodeAndItsListing) {
    const std::string folder = makeTempFolder("viewer");
    const std::string source = std::string(TEGREL_SOURCE_DIR) + "/src/formats/viewer";
    fs::copy_file(source + "/viewer.asm", folder + "/viewer.asm");
    const ProcessResult result =
        runProcess({"acme", "-f", "cbm", "-o", "viewer.prg", "-r", "viewer.lst", "viewer.asm"}, {}, folder);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string assembled = readFile(folder + "/viewer.prg");
    EXPECT_EQ(assembled, std::string(ViewerProgram, ViewerProgram + ViewerProgramSize));
    EXPECT_EQ(readFile(folder + "/viewer.lst"), readFile(source + "/viewer.lst"));
    fs::remove_all(folder);
}
