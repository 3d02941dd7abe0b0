// Names that are not UTF-8 are shown byte for byte: valid UTF-8 stays, every other byte becomes \xNN.
#include <gtest/gtest.h>

#include "file_system/readable_text.h"

namespace {

struct ReadableCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

const ReadableCase ReadableCases[] = {
    {"Empty", "", ""},
    {"Ascii", "/tmp/pic.rawtext", "/tmp/pic.rawtext"},
    {"ValidUtf8", "Bild \xC3\xA4\xCE\xBB \xE2\x82\xAC \xF0\x9F\x98\x80", "Bild \xC3\xA4\xCE\xBB \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"LineFeedAndTabStay", "one\ntwo\tthree", "one\ntwo\tthree"},
    {"Latin1Bytes", "pic\xFF\xFE.rawtext", "pic\\xFF\\xFE.rawtext"},
    {"StrayContinuation", "\x80" "a", "\\x80a"},
    {"OverlongSlash", "a\xC0\xAF" "b", "a\\xC0\\xAFb"},
    {"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"CutOffAtTheEnd", "a\xE2\x82", "a\\xE2\\x82"},
    {"CutOffBeforeAscii", "\xE2\x82" "z\xC3\xA4", "\\xE2\\x82z\xC3\xA4"},
    {"NulInside", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"LongName", std::string(600, '\xFF'), [] {
         std::string escaped;
         for (int i = 0; i < 600; ++i) escaped += "\\xFF";
         return escaped;
     }()},
};

class ReadableText : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableText, KeepsUtf8AndEscapesEveryOtherByte) { EXPECT_EQ(readableText(GetParam().bytes), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Names, ReadableText, ::testing::ValuesIn(ReadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
