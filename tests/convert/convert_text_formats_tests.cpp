// The real tegrel-convert with Marq's .c frames and Petmate's JSON and project files.
#include <gtest/gtest.h>

#include "support/convert_command_fixture.h"

// A picture file whose colours and background a C64 shows as they are (0..15), so every format keeps them.
static std::string c64Picture(uint8_t seed) {
    std::string bytes(2001, '\0');
    for (size_t index = 0; index < 1000; ++index) {
        bytes[index] = char(uint8_t(index * 7 + seed));
        bytes[1000 + index] = char(uint8_t((index / 5 + seed) % 16));
    }
    bytes[2000] = char(seed % 16);
    return bytes;
}

static std::string numbers(const std::string& bytes, size_t from, size_t count) {
    std::string text;
    for (size_t index = from; index < from + count; ++index) text += std::to_string(uint8_t(bytes[index])) + ",\n";
    return text;
}

// A frame written by hand from the layout: border, background, 1000 codes, 1000 colours.
static std::string cFrame(const std::string& picture, int32_t border, const char* name) {
    return std::string("unsigned char ") + name + "[]={// border,bg,chars,colors\n" + std::to_string(border) + ",\n" +
           numbers(picture, 2000, 1) + numbers(picture, 0, 2000) + "};\n";
}

// The file holds two frames under one META line; without --frame the first array, frame 0, is
// read. The border and charset are reported on standard error, and the status stays 0.
TEST_F(ConvertCommand, ReadsACFrameAndReportsItsBorderAndCharset) {
    write("two.c", cFrame(c64Picture(1), 3, "frame0000") + cFrame(c64Picture(2), 9, "frame0001") +
                       "// META: 40 25 C64 lower\n");
    const ProcessResult first = run({"two.c", "first.rawtext"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.errors, "tegrel-convert: two.c: border 3, lower case character set\n"
                            "tegrel-convert: first.rawtext: the border colour and the character set are not kept: "
                            "Raw Text files have no place for them\n");
    // The Raw Text output matches c64Picture byte for byte, so a .c frame's codes, colours and
    // background land in the same 2001-byte layout that c64Picture builds.
    EXPECT_EQ(read("first.rawtext"), c64Picture(1));
    // --frame 1 picks the second array, so the note names its border 9 instead of 3.
    const ProcessResult second = run({"--frame", "1", "two.c", "second.rawtext"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.errors, "tegrel-convert: two.c: border 9, lower case character set\n"
                             "tegrel-convert: second.rawtext: the border colour and the character set are not kept: "
                             "Raw Text files have no place for them\n");
    EXPECT_EQ(read("second.rawtext"), c64Picture(2));
}

// The .c file is C: a compiler reads it to the bytes the editor's layout names.
TEST_F(ConvertCommand, WritesACFrameACompilerReads) {
    write("a.rawtext", c64Picture(3));
    // A .rawtext file holds no border or charset, so --border and --charset supply them for the .c
    // file.
    ASSERT_EQ(run({"--border", "5", "--charset", "lower", "a.rawtext", "picture.c"}).status, 0);
    // The array is closed on its own line and followed by one META line carrying the charset that
    // was asked for.
    EXPECT_NE(read("picture.c").find("\n};\n// META: 40 25 C64 lower\n"), std::string::npos);
    // The program returns 0 only when all 2002 bytes of the array reach standard output.
    write("dump.c",
          "#include <stdio.h>\n#include \"picture.c\"\n"
          "int main(void) { return fwrite(frame0000, 1, sizeof frame0000, stdout) != 2002; }\n");
    // -Wall -Werror makes any warning the generated C draws fail the test. Both files sit in the
    // test folder, so the quoted include finds picture.c.
    const ProcessResult compiled = runProcess({"cc", "-std=c99", "-Wall", "-Werror", "-o", "dump", "dump.c"}, {}, folder);
    ASSERT_EQ(compiled.status, 0) << compiled.errors;
    const ProcessResult dumped = runProcess({path("dump")}, {}, folder);
    ASSERT_EQ(dumped.status, 0);
    // Expected bytes: border 5, then the background byte, then the 2000 codes and colours.
    EXPECT_EQ(dumped.output, std::string("\x05") + c64Picture(3)[2000] + c64Picture(3).substr(0, 2000));
}

TEST_F(ConvertCommand, CarriesBorderAndCharsetFromOneEditorsFileToTheOthers) {
    write("a.c", cFrame(c64Picture(4), 7, "frame0000") + "// META: 40 25 C64 lower\n");
    ASSERT_EQ(run({"a.c", "b.json"}).status, 0);
    ASSERT_EQ(run({"b.json", "c.c"}).status, 0);
    const std::string text = read("c.c");
    EXPECT_EQ(text.substr(text.find('\n') + 1, 3), "7,4");
    EXPECT_NE(text.find("// META: 40 25 C64 lower"), std::string::npos);
    // The JSON name is the output file's name without its extension. Writing to standard output,
    // as below, names it "picture".
    EXPECT_NE(read("b.json").find("\"name\":\"b\""), std::string::npos);
    // Options given win over what the file holds.
    ASSERT_EQ(run({"--border", "0", "--charset", "upper", "b.json", "d.c"}).status, 0);
    // The option replaces the 7 held in b.json. The background 4 is untouched.
    EXPECT_EQ(read("d.c").substr(read("d.c").find('\n') + 1, 3), "0,4");
    EXPECT_NE(read("d.c").find("// META: 40 25 C64 upper"), std::string::npos);
    ASSERT_EQ(run({"d.c", "e.rawtext"}).status, 0);
    // After three conversions the picture's codes, colours and background are still those first
    // written.
    EXPECT_EQ(read("e.rawtext"), c64Picture(4));
}

TEST_F(ConvertCommand, ReadsAPetmateProjectAndWritesThroughStandardStreams) {
    // The project holds 25 rows of 40 cell objects. Each cell's code is its column and its colour
    // is row % 16.
    std::string rows;
    for (int32_t row = 0; row < 25; ++row) {
        rows += row ? ",[" : "[";
        for (int32_t column = 0; column < 40; ++column)
            rows += std::string(column ? "," : "") + "{\"code\":" + std::to_string(column) + ",\"color\":" +
                    std::to_string(row % 16) + "}";
        rows += "]";
    }
    // Background 6 and border 14 are given. The frame's own name "screen_001" is not carried into
    // the output, which is named "picture".
    write("p.petmate", "{\"version\":2,\"screens\":[0],\"framebufs\":[{\"width\":40,\"height\":25,\"backgroundColor\":6,"
                       "\"borderColor\":14,\"charset\":\"upper\",\"name\":\"screen_001\",\"framebuf\":[" +
                           rows + "]}],\"customFonts\":{}}");
    // "-" as output writes to standard output. With no file extension to go by, --to names the
    // format.
    const ProcessResult result = run({"--to", "json", "p.petmate", "-"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("\"name\":\"picture\""), std::string::npos);
    // The JSON printed above is fed back through standard input; --from is needed because "-" has
    // no extension.
    const ProcessResult back = run({"--from", "json", "--to", "rawtext", "-", "-"}, result.output);
    EXPECT_EQ(back.status, 0) << back.errors;
    ASSERT_EQ(back.output.size(), 2001u);
    // Index 39 is row 0, column 39, whose code is 39.
    EXPECT_EQ(back.output[39], 39);
    // Index 1000 + 960 is the colour of row 24, column 0: 24 % 16 = 8.
    EXPECT_EQ(back.output[1000 + 24 * 40], 24 % 16);
    EXPECT_EQ(back.output[2000], 6);
}

TEST_F(ConvertCommand, CutsALargerFrameWithANote) {
    // The numbers are border 1, background 2, then 80 × 50 = 4000 codes of 65 and 4000 colours of
    // 3. No header comment is needed before them.
    std::string file = "unsigned char frame0000[]={1,2";
    for (int32_t index = 0; index < 2 * 80 * 50; ++index) file += index < 80 * 50 ? ",65" : ",3";
    write("big.c", file + "};\n// META: 80 50 C64 upper\n");
    const ProcessResult result = run({"big.c", "big.rawtext"});
    EXPECT_EQ(result.status, 0);
    // The size note comes first, then the border and charset note, then the note about what Raw
    // Text drops.
    EXPECT_EQ(result.errors,
              "tegrel-convert: big.c: the frame is 80 x 50 cells, not 40 x 25: only its top-left 40 x 25 cells are read\n"
              "tegrel-convert: big.c: border 1, upper case character set\n"
              "tegrel-convert: big.rawtext: the border colour and the character set are not kept: Raw Text files "
              "have no place for them\n");
    // Code 65 is 'A'. Only the top-left 40 × 25 cells are kept: 1000 codes, 1000 colours of 3,
    // then background 2.
    EXPECT_EQ(read("big.rawtext"), std::string(1000, 'A') + std::string(1000, '\x03') + "\x02");
}

// A failed conversion: its message, its exit status and no file left behind.
struct FailedTextConversion {
    const char* name;
    std::vector<std::string> arguments;
    // The expected exit status. The cases below use 2 for an output format that cannot be written
    // and 1 for input that cannot be read.
    int status;
    std::string message;  // the first line of standard error
};

class TextFormatCommandFails : public ConvertCommand, public testing::WithParamInterface<FailedTextConversion> {};

TEST_P(TextFormatCommandFails, WithItsMessageAndNothingWritten) {
    // good.c exists in every case and is compared afterwards, so no failure may touch an input.
    const std::string good = cFrame(c64Picture(5), 1, "frame0000") + "// META: 40 25 C64 upper\n";
    write("good.c", good);
    write("bad.c", "unsigned char frame0000[]={// border,bg,chars,colors\n1,2,\n3,x,\n};\n");
    // The trailing comma inside the object is what makes this invalid JSON, at column 43.
    write("bad.json", "{\"version\": 1, \"framebufs\": [{\"width\": 40,}]}");
    // This is valid JSON whose screencodes hold 1 number where 40 × 25 cells need 1000.
    write("wrong.json", "{\"version\": 1, \"framebufs\": [{\"width\": 40, \"height\": 25, \"screencodes\": [1]}]}");
    // The listing is taken before the run and compared after it, so a failed run must leave no
    // partial output.
    const std::vector<std::string> before = files();
    const ProcessResult result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    // Only the first line of standard error is compared; anything after it is free.
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), GetParam().message);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(read("good.c"), good);
}

// Each case is named by its name field, which becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    ErrorPaths, TextFormatCommandFails,
    testing::Values(
        FailedTextConversion{"MalformedC", {"bad.c", "out.rawtext"}, 1,
                             "tegrel-convert: bad.c: line 3: expected a number, found 'x'"},
        FailedTextConversion{"FrameMissing", {"--frame", "1", "good.c", "out.rawtext"}, 1,
                             "tegrel-convert: good.c: frame 1 asked for, but the file holds 1 frame (0)"},
        FailedTextConversion{"MalformedJson", {"bad.json", "out.c"}, 1,
                             "tegrel-convert: bad.json: not valid JSON: parse error at line 1, column 43: syntax error "
                             "while parsing object key - unexpected '}'; expected string literal"},
        FailedTextConversion{"JsonOfWrongTypes", {"wrong.json", "out.c"}, 1,
                             "tegrel-convert: wrong.json: framebufs[0].screencodes: holds 1 numbers; the frame's width "
                             "and height need 1000"},
        FailedTextConversion{"PetmateWritten", {"good.c", "out.petmate"}, 2,
                             "tegrel-convert: the petmate format can be read, not written"}),
    [](const testing::TestParamInfo<FailedTextConversion>& info) { return std::string(info.param.name); });
