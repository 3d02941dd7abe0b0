// The real tegrel-convert, run with the command lines a user types.
#include <gtest/gtest.h>

#include "support/convert_command_fixture.h"

namespace fs = std::filesystem;

TEST_F(ConvertCommand, VersionAndHelp) {
    const ProcessResult version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "tegrel-convert 0.9\n");
    const ProcessResult help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: tegrel-convert [OPTIONS] INPUT OUTPUT"), std::string::npos);
    EXPECT_NE(help.output.find("rawtext"), std::string::npos);
    EXPECT_NE(help.output.find("--charset upper|lower"), std::string::npos);
}

TEST_F(ConvertCommand, CopiesAPictureFileByteForByte) {
    write("a.rawtext", picture());
    const ProcessResult result = run({"a.rawtext", "b.RAWTEXT"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(read("b.RAWTEXT"), picture());
}

TEST_F(ConvertCommand, ReadsStandardInputAndWritesStandardOutput) {
    const ProcessResult result = run({"--from", "rawtext", "--to", "rawtext", "-", "-"}, picture(5));
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output, picture(5));
}

TEST_F(ConvertCommand, ReplacesAnExistingOutputWhole) {
    write("a.rawtext", picture(1));
    write("b.rawtext", picture(2));
    EXPECT_EQ(run({"a.rawtext", "b.rawtext"}).status, 0);
    EXPECT_EQ(read("b.rawtext"), picture(1));
}

TEST_F(ConvertCommand, BatchWritesBesideEachInputOrIntoAFolder) {
    fs::create_directory(path("in"));
    fs::create_directory(path("out"));
    write("in/one.rawtext", picture(1));
    write("in/two.rawtext", picture(2));
    EXPECT_EQ(run({"--to", "rawtext", "-d", "out", "in/one.rawtext", "in/two.rawtext"}).status, 0);
    EXPECT_EQ(read("out/one.rawtext"), picture(1));
    EXPECT_EQ(read("out/two.rawtext"), picture(2));
}

TEST_F(ConvertCommand, FormatsAnswerToTheirExtensionsAsNames) {
    write("pic.rawtext", picture(3));
    const ProcessResult batch = run({"--to", "S", "pic.rawtext"});
    EXPECT_EQ(batch.status, 0) << batch.errors;
    EXPECT_NE(read("pic.s").find(".org"), std::string::npos) << "a .s file is written for ca65";
    const ProcessResult beside = run({"--to", "asm", "pic.rawtext"});
    EXPECT_EQ(beside.status, 0) << beside.errors;
    EXPECT_NE(read("pic.asm").find("!byte"), std::string::npos) << "an .asm file is written for acme";
    const ProcessResult named = run({"--from", "RAWTEXT", "--to", "rawtext", "-", "-"}, picture(4));
    EXPECT_EQ(named.output, picture(4));
}

TEST_F(ConvertCommand, BatchGoesOnPastAFailedInputAndEndsWithStatusOne) {
    write("a.rawtext", picture(1));
    write("bad.rawtext", std::string(10, 'x'));
    write("c.rawtext", picture(3));
    const ProcessResult result = run({"--to", "prg", "a.rawtext", "bad.rawtext", "c.rawtext"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: bad.rawtext: 10 bytes, a picture file has 2001\n");
    EXPECT_FALSE(read("a.prg").empty());
    EXPECT_FALSE(fs::exists(path("bad.prg")));
    EXPECT_FALSE(read("c.prg").empty());
}

TEST_F(ConvertCommand, RefusesAnInputAboveTheLimitBeforeReadingIt) {
    // A sparse file: its size is what counts, so no 256 MiB are written.
    const off_t size = off_t(256 << 20) + 1;
    write("huge.rawtext", "");
    ASSERT_EQ(truncate(path("huge.rawtext").c_str(), size), 0);
    const ProcessResult result = run({"huge.rawtext", "out.prg"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: huge.rawtext: 268435457 bytes, too large for a picture\n");
    EXPECT_FALSE(fs::exists(path("out.prg")));
}

// A failed conversion: its message, its exit status and no file left behind.
struct FailedConversion {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string message;  // the first line of standard error
};

class ConvertCommandFails : public ConvertCommand, public testing::WithParamInterface<FailedConversion> {};

TEST_P(ConvertCommandFails, WithItsMessageAndNothingWritten) {
    write("short.rawtext", std::string(2000, 'x'));
    write("good.rawtext", picture());
    fs::create_directory(path("folder.rawtext"));
    const std::vector<std::string> before = files();
    const ProcessResult result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), GetParam().message);
    if (GetParam().status == 2) {
        EXPECT_NE(result.errors.find("Try 'tegrel-convert --help'"), std::string::npos);
    }
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(read("good.rawtext"), picture());
}

static std::string failureName(const testing::TestParamInfo<FailedConversion>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    ErrorPaths, ConvertCommandFails,
    testing::Values(
        FailedConversion{"MissingFile", {"none.rawtext", "out.rawtext"}, 1, "tegrel-convert: none.rawtext: no such file"},
        FailedConversion{"WrongSize",
                         {"short.rawtext", "out.rawtext"},
                         1,
                         "tegrel-convert: short.rawtext: 2000 bytes, a picture file has 2001"},
        FailedConversion{"AFolder",
                         {"folder.rawtext", "out.rawtext"},
                         1,
                         "tegrel-convert: folder.rawtext: is a folder, not a file"},
        FailedConversion{"UnknownInputExtension",
                         {"good.xyz", "out.rawtext"},
                         2,
                         "tegrel-convert: cannot tell the format of 'good.xyz' from its extension; name it with --from"},
        FailedConversion{"UnknownOutputExtension",
                         {"good.rawtext", "out.xyz"},
                         2,
                         "tegrel-convert: cannot tell the format of 'out.xyz' from its extension; name it with --to"},
        FailedConversion{"UnknownFormatName",
                         {"--to", "gif89", "good.rawtext", "out.rawtext"},
                         2,
                         "tegrel-convert: unknown format 'gif89'"},
        FailedConversion{"OutputIntoMissingFolder",
                         {"good.rawtext", "nowhere/out.rawtext"},
                         1,
                         "tegrel-convert: nowhere/out.rawtext: cannot be written: No such file or directory"},
        FailedConversion{"OutputOntoAFolder",
                         {"good.rawtext", "folder.rawtext"},
                         1,
                         "tegrel-convert: folder.rawtext: cannot be written: Is a directory"},
        FailedConversion{"OutputIsTheInput",
                         {"good.rawtext", "./good.rawtext"},
                         1,
                         "tegrel-convert: ./good.rawtext: is the input file; choose another output name"},
        FailedConversion{"NoOperands", {}, 2, "tegrel-convert: no input file given"},
        FailedConversion{"NoOutput", {"good.rawtext"}, 2, "tegrel-convert: an output file is needed after the input"},
        FailedConversion{"BatchWithoutTo",
                         {"-d", "folder.rawtext", "good.rawtext"},
                         2,
                         "tegrel-convert: converting several files needs --to FORMAT"},
        FailedConversion{"StandardInputWithoutFrom",
                         {"-", "out.rawtext"},
                         2,
                         "tegrel-convert: reading standard input needs --from FORMAT"},
        FailedConversion{"BorderOutOfRange",
                         {"--border", "16", "good.rawtext", "out.rawtext"},
                         2,
                         "tegrel-convert: --border takes a number from 0 to 15, not '16'"},
        FailedConversion{"CharsetUnknown",
                         {"--charset", "mixed", "good.rawtext", "out.rawtext"},
                         2,
                         "tegrel-convert: --charset takes upper or lower, not 'mixed'"},
        FailedConversion{"UnknownOption",
                         {"--colours", "3", "good.rawtext", "out.rawtext"},
                         2,
                         "tegrel-convert: unknown option '--colours'"},
        FailedConversion{"MissingValue", {"good.rawtext", "out.rawtext", "--to"}, 2, "tegrel-convert: option '--to' needs a value"},
        // Options that act on other formats than the ones chosen.
        FailedConversion{"FrameOfAFileWithoutFrames",
                         {"--frame", "1", "good.rawtext", "out.prg"},
                         2,
                         "tegrel-convert: --frame does not apply to reading rawtext"},
        FailedConversion{"ScaleOfAProgram",
                         {"--scale", "2", "good.rawtext", "out.prg"},
                         2,
                         "tegrel-convert: --scale does not apply to writing prg"},
        FailedConversion{"SyntaxOfAnImage",
                         {"good.rawtext", "out.png", "--syntax", "acme"},
                         2,
                         "tegrel-convert: --syntax does not apply to writing png"},
        FailedConversion{"BorderedSeq",
                         {"--with-border", "good.rawtext", "out.seq"},
                         2,
                         "tegrel-convert: --with-border does not apply to writing seq"},
        FailedConversion{"DataOnlyDisk",
                         {"--data-only", "good.rawtext", "out.d64"},
                         2,
                         "tegrel-convert: --data-only does not apply to writing d64"},
        FailedConversion{"CursorColourOfAPictureFile",
                         {"--color", "3", "good.rawtext", "out.seq"},
                         2,
                         "tegrel-convert: --color does not apply to reading rawtext"},
        FailedConversion{"BackgroundOfAPictureFile",
                         {"--background", "3", "good.rawtext", "out.seq"},
                         2,
                         "tegrel-convert: --background does not apply to reading rawtext"},
        FailedConversion{"BatchOptionForOneOfItsInputs",
                         {"--to", "prg", "--frame", "0", "good.rawtext"},
                         2,
                         "tegrel-convert: --frame does not apply to reading rawtext"},
        // Batches: one input's failure fails the batch; a missing folder and standard input are refused.
        FailedConversion{"BatchIntoMissingFolder",
                         {"--to", "prg", "-d", "nowhere", "good.rawtext"},
                         1,
                         "tegrel-convert: nowhere: no such folder"},
        FailedConversion{"BatchFromStandardInput",
                         {"--to", "prg", "--from", "rawtext", "-d", "folder.rawtext", "-"},
                         2,
                         "tegrel-convert: a batch cannot read standard input; give file names"}),
    failureName);
