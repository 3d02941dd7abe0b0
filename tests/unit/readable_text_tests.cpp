// Names that are not UTF-8 are shown byte for byte: valid UTF-8 stays, every other byte becomes \xNN.
#include <gtest/gtest.h>

#include "file_system/readable_text.h"

namespace {

// One table row: the case name used as the test's name, the raw input bytes, and the exact text
// expected back.
struct ReadableCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

// Expected outputs are byte strings as well. In CutOffBeforeAscii, the two bytes before 'z' are
// escaped but the complete sequence after it stays raw, so one bad sequence does not spoil the
// bytes after it. NulInside shows that a zero byte is kept and does not end the text.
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
         // Builds the expected text for 600 invalid bytes: each one escaped on its own as a
         // four-character \xFF, 2400 characters in all, with nothing cut. Only quotedText applies
         // a length limit.
         std::string escaped;
         for (int i = 0; i < 600; ++i) escaped += "\\xFF";
         return escaped;
     }()},
};

class ReadableText : public ::testing::TestWithParam<ReadableCase> {};

// Compares the whole string, so an extra or missing escape anywhere fails the case.
TEST_P(ReadableText, KeepsUtf8AndEscapesEveryOtherByte) { EXPECT_EQ(readableText(GetParam().bytes), GetParam().shown); }

// The lambda uses each row's name as the test's suffix, so a failure reads as, for example,
// Names/ReadableText.Ascii.
INSTANTIATE_TEST_SUITE_P(Names, ReadableText, ::testing::ValuesIn(ReadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A message's quote: the same rule, control characters escaped too, cut at QuoteLimit characters.
const ReadableCase QuotedCases[] = {
    {"Ascii", "pic.rawtext", "pic.rawtext"},
    {"Utf8Stays", "Bild \xC3\xA4 \xF0\x9F\x98\x80", "Bild \xC3\xA4 \xF0\x9F\x98\x80"},
    {"TerminalEscapes", "\x1B]2;owned\a\x1B[2J", "\\x1B]2;owned\\x07\\x1B[2J"},
    {"LineBreaksAndTabs", "one\ntwo\r\tthree", "one\\x0Atwo\\x0D\\x09three"},
    {"NulAndDelete", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
    {"C1ControlsEncoded", "\xC2\x9B" "2J \xC2\x85 \xC2\xA0", "\\xC2\\x9B2J \\xC2\\x85 \xC2\xA0"},
    {"InvalidUtf8", "pic\xFF\xC0\xAF", "pic\\xFF\\xC0\\xAF"},
    {"TwoHundredCharacters", std::string(200, 'x'), std::string(200, 'x')},
    {"LongerIsCut", std::string(201, 'x'), std::string(200, 'x') + "\xE2\x80\xA6"},
    {"CutCountsCharactersNotBytes", [] {
         // Builds 300 two-byte characters, 600 bytes in all. The expected text keeps 200 of them
         // (400 bytes) plus the three-byte marker, so the limit counts characters, not bytes.
         std::string text;
         for (int i = 0; i < 300; ++i) text += "\xC3\xA4";
         return text;
     }(), [] {
         std::string text;
         for (int i = 0; i < 200; ++i) text += "\xC3\xA4";
         return text + "\xE2\x80\xA6";
     }()},
    {"NoEscapeIsCutInTwo", "ab" + std::string(100, '\x1B'), [] {
         // "ab" is 2 characters and each escape is 4, so 49 escapes give 198. A 50th would reach
         // 202, over 200, so it is left out whole rather than split, and the marker follows.
         std::string text = "ab";
         for (int i = 0; i < 49; ++i) text += "\\x1B";
         return text + "\xE2\x80\xA6";
     }()},
    {"TenMegabytes", std::string(10 << 20, '\x1B'), [] {
         // Fifty escapes of 4 characters fill exactly 200, so the marker comes right after the
         // 50th. The 10 MiB input checks that a huge input still gives this bounded result.
         std::string text;
         for (int i = 0; i < 50; ++i) text += "\\x1B";
         return text + "\xE2\x80\xA6";
     }()},
};

// A separate fixture so these rows are instantiated and named apart from the readableText cases.
class QuotedText : public ::testing::TestWithParam<ReadableCase> {};

// Each row must come back as a single line: line breaks are escaped too, as LineBreaksAndTabs
// expects.
TEST_P(QuotedText, IsOneBoundedLineOfReadableCharacters) { EXPECT_EQ(quotedText(GetParam().bytes), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Quotes, QuotedText, ::testing::ValuesIn(QuotedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
