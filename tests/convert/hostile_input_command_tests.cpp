// The real tegrel-convert given careless and hostile input: batches that would harm their own files,
// files whose content would reach the terminal, inputs too large to build, memory that runs out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "support/convert_command_fixture.h"

namespace {

// Every file under the folder with its bytes (a link as "-> target"), to see that nothing was written.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    // The walk is recursive. Symbolic links are recorded by their target, not followed, so a write
    // through a link shows up as a change in the target's own entry.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Keys are relative to the folder, so two snapshots of the same folder compare equal.
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_symlink()) files[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        } else files[name] = "folder";
    }
    return files;
}

// Every .seq input here holds this same short stream, so their Raw Text outputs come out equal.
const std::string SeqStream = "\x93\x05HELLO";

struct CollidingBatch {
    const char* name;
    std::vector<std::string> arguments;
    // The whole of standard error is compared, so the refusal must be one line with no notes
    // before it.
    std::string message;  // all of standard error
};

class CollidingBatches : public ConvertCommand, public testing::WithParamInterface<CollidingBatch> {};

TEST_P(CollidingBatches, AreRefusedWholeWithOneLineNamingBoth) {
    // Collisions are set up several ways. hard.rawtext shares a.rawtext's file, and link.rawtext
    // and out/link.rawtext point at it. p/x.seq and q/x.c share the stem x.
    write("a.seq", SeqStream);
    write("a.rawtext", picture(1));
    write("b.seq", SeqStream);
    fs::create_directory(path("p"));
    fs::create_directory(path("q"));
    fs::create_directory(path("out"));
    write("p/x.seq", SeqStream);
    write("q/x.c", "unsigned char frame0000[]={0,0,1,2};\n// META: 1 1 C64 upper\n");
    fs::create_symlink("a.rawtext", path("link.rawtext"));
    fs::create_hard_link(path("a.rawtext"), path("hard.rawtext"));
    // The target is relative to the link's own folder, so out/link.rawtext also reaches a.rawtext.
    fs::create_symlink("../a.rawtext", path("out/link.rawtext"));
    write("link.seq", SeqStream);
    // The snapshot before and the one after must match. That shows the whole batch is checked
    // before any output, even a harmless one, is written.
    const auto before = snapshot(folder);
    const ProcessResult result = run(GetParam().arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, GetParam().message);
    EXPECT_EQ(snapshot(folder), before) << "nothing is written, not even the outputs that collide with nothing";
}

// With --to, each input's output takes its stem plus the new extension, beside it or in the -d
// folder. Collisions are found across "./", symbolic links and hard links. An output that is its
// own input gets its own message.
INSTANTIATE_TEST_SUITE_P(
    Names, CollidingBatches,
    testing::Values(
        CollidingBatch{"OutputIsAnotherInput",
                       {"--to", "rawtext", "a.seq", "a.rawtext", "b.seq"},
                       "tegrel-convert: a.seq would be written to a.rawtext, another input of this batch; nothing was "
                       "converted\n"},
        CollidingBatch{"InputGivenWithDotSlash",
                       {"--to", "rawtext", "b.seq", "a.seq", "./a.rawtext"},
                       "tegrel-convert: a.seq would be written to a.rawtext, another input of this batch; nothing was "
                       "converted\n"},
        CollidingBatch{"InputIsASymbolicLinkToTheOutput",
                       {"--to", "rawtext", "b.seq", "a.seq", "link.rawtext"},
                       "tegrel-convert: a.seq would be written to a.rawtext, another input of this batch; nothing was "
                       "converted\n"},
        CollidingBatch{"InputIsAHardLinkOfTheOutput",
                       {"--to", "rawtext", "a.seq", "hard.rawtext", "b.seq"},
                       "tegrel-convert: a.seq would be written to a.rawtext, another input of this batch; nothing was "
                       "converted\n"},
        CollidingBatch{"OutputIsALinkToAnInput",
                       {"--to", "rawtext", "-d", "out", "b.seq", "a.rawtext", "link.seq"},
                       "tegrel-convert: link.seq would be written to out/link.rawtext, another input of this batch; "
                       "nothing was converted\n"},
        CollidingBatch{"TwoFoldersWithTheSameNameIntoOneFolder",
                       {"--to", "rawtext", "-d", "out", "b.seq", "p/x.seq", "q/x.c"},
                       "tegrel-convert: p/x.seq and q/x.c would both be written to out/x.rawtext; nothing was "
                       "converted\n"},
        CollidingBatch{"OneInputTwice",
                       {"--to", "rawtext", "b.seq", "./b.seq", "p/x.seq"},
                       "tegrel-convert: b.seq and ./b.seq would both be written to ./b.rawtext; nothing was converted\n"},
        CollidingBatch{"OutputIsItsOwnInput",
                       {"--to", "seq", "b.seq", "a.rawtext", "q/x.c"},
                       "tegrel-convert: b.seq: is the input file; choose another output name\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each output goes beside its input, so p/a.c gives p/a.rawtext, not a.rawtext in the current
// folder.
TEST_F(ConvertCommand, BatchWithoutCollisionsStillWritesEveryOutput) {
    write("a.seq", SeqStream);
    fs::create_directory(path("p"));
    write("p/a.c", "unsigned char frame0000[]={0,0,1,2};\n// META: 1 1 C64 upper\n");
    write("b.seq", SeqStream);
    const ProcessResult result = run({"--to", "rawtext", "a.seq", "p/a.c", "b.seq"});
    EXPECT_EQ(result.status, 0) << result.errors;
    // Even the 1 × 1 frame of p/a.c becomes a full 2001-byte Raw Text file.
    EXPECT_EQ(read("a.rawtext").size(), 2001u) << result.errors;
    EXPECT_EQ(read("p/a.rawtext").size(), 2001u);
    EXPECT_EQ(read("b.rawtext"), read("a.rawtext"));
}

// What a message may hold: one line, no control character but its end, no byte that is not UTF-8.
void expectSafeLine(const std::string& errors) {
    // This assertion must come first: on an empty string, size() - 1 below would wrap round.
    ASSERT_FALSE(errors.empty());
    // The first newline must be the last byte, so the message is exactly one line.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    for (const char c : errors.substr(0, errors.size() - 1)) {
        // C0 controls and DEL are refused. Bytes from 0x80 up stay allowed, so valid UTF-8 such as
        // an ellipsis passes.
        EXPECT_FALSE(uint8_t(c) < 0x20 || uint8_t(c) == 0x7F) << "control character " << int(c) << " in " << errors;
        // 0xFF can never appear in UTF-8, so its raw presence means a byte was passed through
        // unescaped.
        EXPECT_NE(uint8_t(c), 0xFF) << errors;
    }
}

TEST_F(ConvertCommand, EscapesAndBrokenUtf8FromAFileAreShownAsBytes) {
    write("meta.c", "unsigned char frame0000[]={0,0,1,2};\n// META: \x1b]2;owned\a\x1b[2J \xff\xc2\x9b\n");
    const ProcessResult result = run({"meta.c", "out.rawtext"});
    EXPECT_EQ(result.status, 1);
    // Every byte outside printable ASCII is shown as \x and two upper-case hex digits, including
    // the pair \xC2\x9B.
    EXPECT_EQ(result.errors,
              "tegrel-convert: meta.c: line 2: expected '// META: WIDTH HEIGHT MACHINE CHARSET' with sizes from 1 to "
              "10000, found '// META: \\x1B]2;owned\\x07\\x1B[2J \\xFF\\xC2\\x9B'\n");
    expectSafeLine(result.errors);
    // The refusal leaves only the input in the folder.
    EXPECT_EQ(files(), (std::vector<std::string>{"meta.c"}));
}

TEST_F(ConvertCommand, WordsReadFromAFileAreQuotedTheSameWay) {
    // The META words split at spaces, so the machine is "C\x1b[31m64" and the charset is
    // "\x1b[0mlow". Both draw warnings, yet the status stays 0.
    write("machine.c", "unsigned char frame0000[]={0,0,1,2};\n// META: 1 1 C\x1b[31m64 \x1b[0mlow\n");
    const ProcessResult c = run({"machine.c", "c.rawtext"});
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.errors.find("made for the C\\x1B[31m64; read as a C64 picture"), std::string::npos) << c.errors;
    EXPECT_NE(c.errors.find("character set '\\x1B[0mlow' is neither"), std::string::npos) << c.errors;
    write("charset.json", R"({"framebufs": [{"width": 1, "height": 1, "charset": "\u001b[2J\u009b", "screencodes": [1], "colors": [2]}]})");
    const ProcessResult json = run({"charset.json", "json.rawtext"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.errors.find("charset \"\\x1B[2J\\xC2\\x9B\" is neither upper nor lower"), std::string::npos)
        << json.errors;
    // No raw ESC byte may survive in either message.
    for (const std::string& errors : {c.errors, json.errors})
        for (const char character : errors) EXPECT_NE(character, '\x1b');
}

TEST_F(ConvertCommand, ATenMegabyteTokenIsQuotedInTwoHundredCharacters) {
    // 10 << 20 is 10485760 bytes, below the 16 MB read limit, so the token reaches the parsers.
    const std::string token(10 << 20, 'x');
    write("name.c", "unsigned char " + token + "[]={1,2};\n");
    write("token.json", "{\"framebufs\": [" + token + "]}");
    const ProcessResult c = run({"name.c", "c.rawtext"});
    EXPECT_EQ(c.status, 1);
    // The token is cut to 200 characters and followed by the UTF-8 ellipsis E2 80 A6. The count
    // still reflects the two numbers the array held.
    EXPECT_EQ(c.errors, "tegrel-convert: name.c: line 1: " + std::string(200, 'x') +
                            "\xE2\x80\xA6 holds 2 numbers; a 40 x 25 frame has 2002 (border, background, the screen "
                            "codes, the colours)\n");
    const ProcessResult json = run({"token.json", "json.rawtext"});
    EXPECT_EQ(json.status, 1);
    // `{"framebufs": [` is 15 characters long, so the first 'x' stands at column 16.
    EXPECT_EQ(json.errors, "tegrel-convert: token.json: not valid JSON: parse error at line 1, column 16: syntax error "
                           "while parsing value - invalid literal\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"name.c", "token.json"}));
}

TEST_F(ConvertCommand, AFileNameIsQuotedAndStandardOutputNamedRightly) {
    // A missing file's name is escaped the same way as file content.
    const ProcessResult missing = run({"e\x1b[2Jvil\xff.rawtext", "out.rawtext"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "tegrel-convert: e\\x1B[2Jvil\\xFF.rawtext: no such file\n");
    write("a.rawtext", picture());
    // Writing to /dev/full fails with ENOSPC. exec makes the shell's status the tool's own.
    const ProcessResult full = runProcess(
        {"/bin/sh", "-c", std::string("exec '") + TEGREL_CONVERT + "' --to rawtext a.rawtext - >/dev/full"}, "", folder);
    EXPECT_EQ(full.status, 1);
    // Standard output is named in words, not as "-".
    EXPECT_EQ(full.errors, "tegrel-convert: standard output: cannot be written: No space left on device\n");
}

// A PNG file of a header alone: the size it declares, no pixels.
std::string pngDeclaring(uint32_t width, uint32_t height) {
    // Four bytes are written, most significant first, as PNG stores its numbers.
    const auto bigEndian = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    // A chunk is its data length, its type, its data and a CRC-32 over type and data.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        // The CRC is the reflected CRC-32 that PNG uses, started at all ones and complemented at
        // the end.
        uint32_t crc = 0xFFFFFFFF;
        for (const char byte : type + data) {
            crc ^= uint8_t(byte);
            for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        }
        return bigEndian(uint32_t(data.size())) + type + data + bigEndian(~crc);
    };
    // The header is well formed, so a refusal can come only from the size it declares, before any
    // pixels are decoded.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5)) +
           chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}

struct LargeInput {
    const char* name;
    std::string file;
    // Ignored for huge.png, whose bytes come from pngDeclaring.
    size_t size;
    std::string message;  // after "tegrel-convert: FILE: "
};

class LargeInputs : public ConvertCommand, public testing::WithParamInterface<LargeInput> {};

TEST_P(LargeInputs, AreRefusedBeforeTheyAreBuilt) {
    const LargeInput& input = GetParam();
    // The other inputs are size bytes of '['. 17 << 20 = 17825792, above the 16777216-byte limit.
    const std::string bytes = input.file == "huge.png" ? pngDeclaring(10000, 10000) : std::string(input.size, '[');
    write(input.file, bytes);
    const ProcessResult result = run({input.file, "out.rawtext"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: " + input.file + ": " + input.message + "\n");
    EXPECT_EQ(files(), std::vector<std::string>{input.file});
    // The input must be left byte for byte as written.
    EXPECT_EQ(read(input.file), bytes);
}

// 10000 × 10000 is 100 megapixels, twice the 50 allowed.
INSTANTIATE_TEST_SUITE_P(
    Limits, LargeInputs,
    testing::Values(
        LargeInput{"APngDeclaringAHugeSize", "huge.png", 0,
                   "an image of 10000x10000 pixels (100 megapixels), more than the 50 megapixels an image may have"},
        LargeInput{"A17MegabyteJson", "big.json", 17 << 20,
                   "17825792 bytes; files of this format are read up to 16 MB (16777216 bytes)"},
        LargeInput{"A17MegabyteSeq", "big.seq", 17 << 20,
                   "17825792 bytes; files of this format are read up to 16 MB (16777216 bytes)"},
        LargeInput{"A17MegabyteCSource", "big.c", 17 << 20,
                   "17825792 bytes; files of this format are read up to 16 MB (16777216 bytes)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConvertCommand, StandardInputIsReadNoFurtherThanItsLimit) {
    // The input is 17 MiB of carriage returns on standard input.
    const ProcessResult result = run({"--from", "seq", "--to", "rawtext", "-", "-"}, std::string(17 << 20, '\r'));
    EXPECT_EQ(result.status, 1);
    // Standard input's length cannot be known in advance, so reading stops past the limit and the
    // message says only "more than".
    EXPECT_EQ(result.errors, "tegrel-convert: standard input: more than 16777216 bytes; files of this format are read "
                             "up to 16 MB (16777216 bytes)\n");
    EXPECT_EQ(result.output, "");
}

TEST_F(ConvertCommand, RunningOutOfMemoryEndsWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer, the ulimit below would stop the program before it could run out of
    // memory normally.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    // Within the limits, and more than the address space left to it: the values alone take some 200 MB.
    std::string text = "{\"framebufs\": [], \"values\": [";
    // This builds 999990 empty arrays plus a final 0, so values holds 999991 entries. At 3 bytes
    // each the file is about 3 MB, well inside the read limit.
    for (int32_t index = 0; index < 999990; ++index) text += "[],";
    write("values.json", text + "0]}");
    // ulimit -v caps the address space at 150000 units of 1024 bytes, less than the values need.
    // The allocation failure must end in the message below.
    const ProcessResult result = runProcess(
        {"/bin/sh", "-c", std::string("ulimit -v 150000 && exec '") + TEGREL_CONVERT + "' values.json out.rawtext"}, "",
        folder);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "tegrel-convert: out of memory; nothing more was converted\n");
    // Running out of memory still leaves no output file behind.
    EXPECT_EQ(files(), std::vector<std::string>{"values.json"});
}

}  // namespace
