// tegrel-convert with the C64 formats: prg, d64, asm/s and seq, as a user types the commands.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/asm_format.h"
#include "formats/d64_format.h"
#include "formats/prg_format.h"
#include "formats/raw_text_format.h"
#include "formats/seq_format.h"
#include "formats/viewer_program.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

Bytes pictureFile() {
    Bytes bytes(2001);
    for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = uint8_t(index * 7 + index / 40);
    return bytes;
}

Picture pictureWith(int32_t border, int32_t charset) {
    Picture picture = importRawText(pictureFile(), {}).picture;
    picture.border = border;
    picture.charset = charset;
    return picture;
}

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class C64Command : public testing::Test {
protected:
    void SetUp() override { folder.write("pic.rawtext", pictureFile()); }
    ProcessResult run(std::vector<std::string> arguments, const std::string& input = {}) {
        arguments.insert(arguments.begin(), TEGREL_CONVERT);
        return runProcess(arguments, input, folder.path);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempFolder folder;
};

}  // namespace

TEST_F(C64Command, WritesEachFormatWithTheBorderAndCharsetOptions) {
    const ProcessResult result = run({"--border", "3", "--charset", "lower", "pic.rawtext", "Pic.PRG"});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    const Bytes program = folder.read("Pic.PRG");
    EXPECT_EQ(program, exportPrg(pictureWith(3, CharsetLower), {}));
    EXPECT_EQ(program[ViewerProgramSize], 3);        // border
    EXPECT_EQ(program[ViewerProgramSize + 2], 0x17);  // lower case

    ASSERT_EQ(run({"pic.rawtext", "sunset.d64"}).status, 0);
    ConvertOptions named;
    named.outputName = "sunset.d64";
    EXPECT_EQ(folder.read("sunset.d64"), exportD64(pictureWith(14, CharsetUpper), named));

    ASSERT_EQ(run({"pic.rawtext", "pic.seq"}).status, 0);
    EXPECT_EQ(folder.read("pic.seq"), exportSeq(pictureWith(14, CharsetUpper), {}));
}

TEST_F(C64Command, AssemblerSyntaxFollowsTheExtensionOrTheOption) {
    ASSERT_EQ(run({"pic.rawtext", "a.asm"}).status, 0);
    ASSERT_EQ(run({"pic.rawtext", "b.s"}).status, 0);
    ASSERT_EQ(run({"--syntax", "64tass", "pic.rawtext", "c.s"}).status, 0);
    ASSERT_EQ(run({"--data-only", "pic.rawtext", "d.asm"}).status, 0);
    EXPECT_NE(text(folder.read("a.asm")).find("for acme,"), std::string::npos);
    EXPECT_NE(text(folder.read("b.s")).find("for ca65,"), std::string::npos);
    EXPECT_NE(text(folder.read("c.s")).find("for 64tass,"), std::string::npos);
    const std::string data = text(folder.read("d.asm"));
    EXPECT_NE(data.find("!source \"d.asm\""), std::string::npos);
    EXPECT_EQ(data.find("sei"), std::string::npos);
}

TEST_F(C64Command, StandardOutputAndBatches) {
    const ProcessResult disk = run({"--to", "d64", "pic.rawtext", "-"});
    ASSERT_EQ(disk.status, 0);
    ASSERT_EQ(disk.output.size(), size_t(D64ImageSize));
    EXPECT_EQ(disk.output.substr(0x16590, 7), "PICTURE");  // the disk name of an image without a file name

    fs::create_directory(folder / "out");
    ASSERT_EQ(run({"--to", "asm", "-d", "out", "pic.rawtext"}).status, 0);
    EXPECT_TRUE(fs::exists(folder / "out/pic.asm"));
    ASSERT_EQ(run({"--to", "prg", "pic.rawtext"}).status, 0);
    EXPECT_EQ(folder.read("pic.prg"), exportPrg(pictureWith(14, CharsetUpper), {}));
}

TEST_F(C64Command, ReadsASeqStreamAndNotesItsCharacterSet) {
    folder.write("in.seq", Bytes{0x0E, 0x93, 0x1C, 0x41, 0x12, 0x42});
    const ProcessResult result = run({"--background", "6", "--colour", "5", "in.seq", "out.rawtext"});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors,
              "tegrel-convert: in.seq: switches to lower case (C64 outputs keep the last set unless --charset is "
              "given)\n"
              "tegrel-convert: out.rawtext: the character set is not kept: Raw Text files have no place for it\n");
    const Bytes picture = folder.read("out.rawtext");
    ASSERT_EQ(picture.size(), 2001u);
    EXPECT_EQ(picture[0], 1);
    EXPECT_EQ(picture[1], 130);
    EXPECT_EQ(picture[1000], 2);
    EXPECT_EQ(picture[2000], 6);

    // A stream's character set carries on into a program unless --charset says otherwise.
    ASSERT_EQ(run({"in.seq", "from-seq.prg"}).status, 0);
    EXPECT_EQ(folder.read("from-seq.prg")[ViewerProgramSize + 2], 0x17);
    ASSERT_EQ(run({"--charset", "upper", "in.seq", "upper.prg"}).status, 0);
    EXPECT_EQ(folder.read("upper.prg")[ViewerProgramSize + 2], 0x15);
}

// A stream made for a terminal: a quote, then red and A. Read as a C64 prints it, red shows as a symbol.
TEST_F(C64Command, TerminalReadingActsOnCodesAfterAQuote) {
    folder.write("bbs.seq", Bytes{0x22, 0x1C, 0x41});
    const ProcessResult plain = run({"bbs.seq", "plain.rawtext"});
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_EQ(plain.errors, "tegrel-convert: bbs.seq: prints colour or cursor codes after a double quote as symbols, "
                            "as a C64 printing it would; it was probably made for a terminal: --terminal reads it as one\n");
    EXPECT_EQ(folder.read("plain.rawtext")[1], 0x9C);
    const ProcessResult terminal = run({"--terminal", "bbs.seq", "terminal.rawtext"});
    ASSERT_EQ(terminal.status, 0) << terminal.errors;
    EXPECT_EQ(terminal.errors, "");
    const Bytes picture = folder.read("terminal.rawtext");
    EXPECT_EQ(picture[1], 1);
    EXPECT_EQ(picture[1001], 2);
}

// An editor's stream that ends on the last cell: the C64 scrolls, the editor meant it to stay.
TEST_F(C64Command, NoScrollKeepsTheLastCell) {
    Bytes stream{0x93, 0x58};
    stream.insert(stream.end(), 24, 0x11);
    stream.insert(stream.end(), 38, 0x1D);
    stream.push_back(0x41);
    folder.write("session.editor.seq", stream);
    const ProcessResult plain = run({"session.editor.seq", "plain.rawtext"});
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_EQ(plain.errors, "tegrel-convert: session.editor.seq: printing the last cell (39, 24) scrolled the screen up; "
                            "editors that write such streams mean it to stay: --no-scroll keeps it\n");
    EXPECT_EQ(folder.read("plain.rawtext")[959], 1);
    const ProcessResult kept = run({"--no-scroll", "session.editor.seq", "kept.rawtext"});
    EXPECT_EQ(kept.errors, "");
    const Bytes picture = folder.read("kept.rawtext");
    EXPECT_EQ(picture[0], 24);
    EXPECT_EQ(picture[999], 1);
}

struct C64Failure {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string message;
};
void PrintTo(const C64Failure& failure, std::ostream* stream) { *stream << failure.name; }

class C64CommandFails : public C64Command, public testing::WithParamInterface<C64Failure> {};

TEST_P(C64CommandFails, WithItsMessageAndNothingWritten) {
    folder.write("game.prg", Bytes{1, 8, 0, 0});
    folder.write("disk.d64", Bytes(D64ImageSize));
    folder.write("pic.asm", std::string("; source\n"));
    const std::vector<std::string> before = files();
    const ProcessResult result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), GetParam().message);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(text(folder.read("pic.asm")), "; source\n");
}

INSTANTIATE_TEST_SUITE_P(
    ErrorPaths, C64CommandFails,
    testing::Values(
        C64Failure{"ProgramCannotBeRead", {"game.prg", "out.rawtext"}, 2, "tegrel-convert: the prg format can be written, not read"},
        C64Failure{"DiskImageCannotBeRead", {"disk.d64", "out.rawtext"}, 2, "tegrel-convert: the d64 format can be written, not read"},
        C64Failure{"SourceCannotBeRead", {"pic.asm", "out.rawtext"}, 2, "tegrel-convert: the asm format can be written, not read"},
        C64Failure{"UnknownSyntax", {"--syntax", "kickass", "pic.rawtext", "out.asm"}, 2,
                   "tegrel-convert: --syntax takes acme, 64tass or ca65, not 'kickass'"},
        C64Failure{"ColourOutOfRange", {"--colour", "16", "x.seq", "out.rawtext"}, 2,
                   "tegrel-convert: --colour takes a number from 0 to 15, not '16'"},
        C64Failure{"MissingSeq", {"x.seq", "out.rawtext"}, 1, "tegrel-convert: x.seq: no such file"},
        C64Failure{"UnknownMetric", {"--metric", "fast", "x.png", "out.rawtext"}, 2,
                   "tegrel-convert: --metric takes perceptual or rgb, not 'fast'"},
        C64Failure{"CodeAbove255", {"--codes", "32,300", "x.png", "out.rawtext"}, 2,
                   "tegrel-convert: --codes takes screen codes 0..255, ranges of them and the sets all, graphics "
                   "and blocks, separated by commas (32,160,64-127), not '32,300'"},
        C64Failure{"CodeRangeBackwards", {"--codes", "127-64", "x.png", "out.rawtext"}, 2,
                   "tegrel-convert: --codes takes screen codes 0..255, ranges of them and the sets all, graphics "
                   "and blocks, separated by commas (32,160,64-127), not '127-64'"},
        C64Failure{"UnknownCodeSet", {"--codes", "letters", "x.png", "out.rawtext"}, 2,
                   "tegrel-convert: --codes takes screen codes 0..255, ranges of them and the sets all, graphics "
                   "and blocks, separated by commas (32,160,64-127), not 'letters'"},
        C64Failure{"MetricForASeqStream", {"--metric", "rgb", "x.seq", "out.rawtext"}, 2,
                   "tegrel-convert: --metric does not apply to reading seq"},
        C64Failure{"TerminalForAnImage", {"--terminal", "x.png", "out.rawtext"}, 2,
                   "tegrel-convert: --terminal does not apply to reading png"},
        C64Failure{"NoCodesLeft", {"--codes", "", "x.png", "out.rawtext"}, 2,
                   "tegrel-convert: --codes leaves no screen code to draw with"},
        C64Failure{"DiskIntoMissingFolder", {"pic.rawtext", "nowhere/out.d64"}, 1,
                   "tegrel-convert: nowhere/out.d64: cannot be written: No such file or directory"},
        C64Failure{"SeqFromWrongSizedPicture", {"pic.asm", "out.seq", "--from", "rawtext"}, 1,
                   "tegrel-convert: pic.asm: 9 bytes, a picture file has 2001"}),
    [](const testing::TestParamInfo<C64Failure>& info) { return std::string(info.param.name); });
