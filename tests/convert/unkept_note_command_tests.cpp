// What an output format cannot keep of the picture is said in one note on standard error, after the input's own.
#include <gtest/gtest.h>

#include "support/convert_command_fixture.h"

namespace {

// The arguments go to run unchanged, and their last word is the output path that the note is
// prefixed with.
struct UnkeptCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string note;  // the output's line on standard error, "" for none
};

// gtest prints the case's name instead of dumping the struct's bytes.
void PrintTo(const UnkeptCase& c, std::ostream* os) { *os << c.name; }

class UnkeptNote : public ConvertCommand, public testing::WithParamInterface<UnkeptCase> {};

TEST_P(UnkeptNote, NamesEveryPropertyTheOutputDrops) {
    write("pic.rawtext", picture());
    // A frame written as a C array followed by a META line. It carries a border and a character
    // set that a picture file does not.
    write("frame.c", "unsigned char frame0000[]={3,6,1,2};\n// META: 1 1 C64 lower\n");
    const ProcessResult result = run(GetParam().arguments);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string output = GetParam().arguments.back();
    // The input's own notes (the frame's size, its border) come first; the output's line is last.
    std::istringstream lines(result.errors);
    std::vector<std::string> outputLines;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tegrel-convert: " + output + ": ", 0) == 0) outputLines.push_back(line);
    // There must be exactly one such line, with the expected wording. When note is empty there
    // must be none.
    EXPECT_EQ(outputLines, GetParam().note.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"tegrel-convert: " + output + ": " + GetParam().note});
    if (!outputLines.empty()) {
        // The output's line must also be the last one on standard error, after the input's own
        // notes.
        EXPECT_TRUE(result.errors.ends_with(outputLines.back() + "\n")) << result.errors;
    }
}

// The wording follows the count: one dropped property takes "it" and two take "them". Formats that
// hold every property the input had give no line.
INSTANTIATE_TEST_SUITE_P(
    Outputs, UnkeptNote,
    testing::Values(
        UnkeptCase{"SeqDropsTheBackground", {"pic.rawtext", "out.seq"},
                   "the background colour is not kept: SEQ stream files have no place for it"},
        UnkeptCase{"SeqDropsABorderTheFrameHeld", {"frame.c", "out.seq"},
                   "the background colour and the border colour are not kept: SEQ stream files have no place for them"},
        UnkeptCase{"RawTextDropsBorderAndCharset", {"frame.c", "out.rawtext"},
                   "the border colour and the character set are not kept: Raw Text files have no place for them"},
        UnkeptCase{"RawTextDropsACharsetGiven", {"--charset", "lower", "pic.rawtext", "out.rawtext"},
                   "the character set is not kept: Raw Text files have no place for it"},
        UnkeptCase{"PngWithoutBorderDropsIt", {"--border", "2", "pic.rawtext", "out.png"},
                   "the border colour is not kept: PNG image files have no place for it"},
        UnkeptCase{"PngWithBorderKeepsIt", {"--with-border", "frame.c", "out.png"}, ""},
        UnkeptCase{"ProgramKeepsEverything", {"frame.c", "out.prg"}, ""},
        UnkeptCase{"PetmateKeepsEverything", {"frame.c", "out.json"}, ""},
        UnkeptCase{"RawTextOfAPictureFileDropsNothing", {"pic.rawtext", "out.rawtext"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
