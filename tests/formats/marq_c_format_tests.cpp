// Marq's PETSCII .c frames, written here by hand from the editor's documented layout.
#include <gtest/gtest.h>

#include <cstdio>

#include "formats/marq_c_format.h"
#include "support/picture_equality.h"

// The importer takes Bytes; the text is copied byte for byte with no change of encoding, so the
// byte order mark and '\xff' pieces below reach it unchanged.
static Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
static std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// How a hand-written frame spells its numbers and spaces them.
struct CLayout {
    // Used only to name the test instance.
    const char* name;
    const char* head;       // up to and including '{'
    const char* separator;  // between two numbers
    const char* rowEnd;     // after the separator that ends a row of 40 (and after border and background)
    const char* tail;       // after the last number
    // When set, numberText alternates two spellings: odd positions as "0x%02x" and even ones as
    // "0X%X".
    bool hex;
    // When set, decimal numbers are padded to three digits, so 14 becomes "014"; the reader must
    // take these as decimal, not octal, for AreReadAlike to pass.
    bool leadingZeros;
};

// This is the same layout that WritesOneFrameInReadableRowsWithBorderAndCharset checks exportMarqC
// to write, without the META line that cFrame leaves out.
const CLayout ReadableRows{"ReadableRows", "unsigned char frame0000[]={// border,bg,chars,colors\n", ",", "\n", "\n};\n",
                           false, false};

// Position is the number's index in the frame. With hex, value 14 at position 2 gives "0XE" and at
// position 3 gives "0x0e", so both prefixes, both letter cases and both widths are read.
static std::string numberText(int32_t value, int32_t position, const CLayout& layout) {
    char text[16];
    if (layout.hex) std::snprintf(text, sizeof text, position % 2 ? "0x%02x" : "0X%X", value);
    else std::snprintf(text, sizeof text, layout.leadingZeros ? "%03d" : "%d", value);
    return text;
}

// Border, background, the codes and the colours: 2 + 2 x 1000 numbers.
static std::string cFrame(const Picture& picture, const CLayout& layout = ReadableRows, const char* name = "frame0000") {
    // The layout's head always names frame0000; that text is replaced with `name` so several
    // frames can be concatenated.
    std::string head = layout.head;
    head.replace(head.find("frame0000"), 9, name);
    // The numbers are in the order border, background, 1000 codes, 1000 colours, which is 2002 in
    // all.
    std::vector<int32_t> values{picture.border, picture.background};
    values.insert(values.end(), picture.codes.begin(), picture.codes.end());
    values.insert(values.end(), picture.colours.begin(), picture.colours.end());
    std::string text = head;
    // The separator follows every number except the last, and the tail then follows the last one.
    for (size_t index = 0; index < values.size(); ++index) {
        text += numberText(values[index], int32_t(index), layout);
        if (index + 1 == values.size()) break;
        text += layout.separator;
        // Rows end after index 1 (the border and background line) and after each index where index
        // − 1 is a multiple of 40: 41, 81, … 1001 for the codes. Because 1000 is a multiple of 40,
        // 1041 … 1961 follow for the colours; 2001 is the last number and is cut off by the break.
        if (index == 1 || (index >= 2 && (index - 1) % GridColumns == 0)) text += layout.rowEnd;
    }
    return text + layout.tail;
}

// The default words match the sizes and set of a 40 × 25 upper case frame.
static std::string meta(const char* words = "40 25 C64 upper") { return std::string("// META: ") + words + "\n"; }

static ConvertOptions frameOption(int32_t frame) {
    ConvertOptions options;
    options.frame = frame;
    return options;
}

// The frames are named frame0000 to frame0002 and share one META line at the end. The frame option
// chooses which one is read.
TEST(MarqCFormat, ReadsTheFrameAskedForAndReportsBorderAndCharset) {
    const Picture frames[] = {numberedPicture(1, 0, 3, CharsetLower), numberedPicture(2, 5, 11, CharsetLower),
                              numberedPicture(3, 15, 0, CharsetLower)};
    const std::string file = cFrame(frames[0], ReadableRows, "frame0000") + cFrame(frames[1], ReadableRows, "frame0001") +
                             cFrame(frames[2], ReadableRows, "frame0002") + meta("40 25 C64 lower");
    for (int32_t frame = 0; frame < 3; ++frame) {
        const ImportedPicture imported = importMarqC(bytesOf(file), frameOption(frame));
        ASSERT_EQ(imported.error, "");
        EXPECT_TRUE(samePicture(frames[frame], imported.picture)) << "frame " << frame;
        // The note joins the frame's own border with the set named by the META line.
        EXPECT_EQ(imported.notes, std::vector<std::string>{"border " + std::to_string(frames[frame].border) +
                                                           ", lower case character set"});
    }
}

TEST(MarqCFormat, KeepsColoursAndBackgroundAboveFifteenAndTheBorderAsTheC64ShowsIt) {
    Picture picture = numberedPicture(4, 200, 14);
    picture.colours[0] = 255;
    // Only the border is reduced to its low four bits, so 0x1f is read as 15. The colour 255 and
    // the background 200 are kept whole.
    picture.border = 0x1f;  // as a hand-written file may hold it
    const ImportedPicture imported = importMarqC(bytesOf(cFrame(picture) + meta()), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.picture.colours[0], 255);
    EXPECT_EQ(imported.picture.background, 200);
    EXPECT_EQ(imported.picture.border, 15);
}

class MarqCLayouts : public testing::TestWithParam<CLayout> {};

// Each layout must give back the same picture as the readable rows.
TEST_P(MarqCLayouts, AreReadAlike) {
    const Picture picture = numberedPicture(5, 9, 2);
    const ImportedPicture imported = importMarqC(bytesOf(cFrame(picture, GetParam()) + meta()), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_TRUE(samePicture(picture, imported.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Leniently, MarqCLayouts,
    testing::Values(
        ReadableRows,
        CLayout{"AllOnOneLine", "unsigned char frame0000[]={", ", ", "", "};", false, false},
        CLayout{"OneNumberPerLineWithCrLf", "unsigned char frame0000[]=\r\n{\r\n", ",\r\n", "", "\r\n};\r\n", false, false},
        CLayout{"HexNumbers", "unsigned char frame0000[]={// border,bg,chars,colors\n", ",", "\n", "\n};\n", true, false},
        CLayout{"TabsAndOddSpacing", "  unsigned \t char\tframe0000 [ ]\n =\t{ ", " ,\t", "\n\n  ", " \t}\t;", false, false},
        CLayout{"CommentsBetweenNumbers", "/* made by hand */ unsigned char frame0000[]={ // border,bg\n", "/* , */,",
                " // a row\n", "\n}; // done\n", false, false},
        CLayout{"TrailingCommaAndNoSemicolon", "unsigned char frame0000[]={\n", ",", "\n", ",\n}\n", false, false},
        CLayout{"ConstWithItsSize", "static const unsigned char frame0000[2002] = {\n", ",", "\n", "\n};\n", false, false},
        CLayout{"ByteOrderMarkFirst", "\xef\xbb\xbfunsigned char frame0000[]={\n", ",", "\n", "\n};\n", false, false},
        CLayout{"LeadingZeros", "unsigned char frame0000[]={\n", ",", "\n", "\n};\n", false, true}),
    [](const testing::TestParamInfo<CLayout>& info) { return std::string(info.param.name); });

TEST(MarqCFormat, ReadsTheCharacterSetOfTheMetaLine) {
    const std::string frame = cFrame(numberedPicture(6));
    EXPECT_EQ(importMarqC(bytesOf(frame + meta("40 25 C64 lower")), {}).picture.charset, CharsetLower);
    EXPECT_EQ(importMarqC(bytesOf(frame + meta("40 25 C64 upper")), {}).picture.charset, CharsetUpper);
    // An unknown set is still read, as upper case, and the note says why.
    const ImportedPicture other = importMarqC(bytesOf(frame + meta("40 25 C64 dirart")), {});
    ASSERT_EQ(other.error, "");
    EXPECT_EQ(other.picture.charset, CharsetUpper);
    EXPECT_EQ(other.notes.front(), "character set 'dirart' is neither upper nor lower; reading it as upper");
    // A PET machine only adds a note; the set named on the line is still used.
    const ImportedPicture pet = importMarqC(bytesOf(frame + meta("40 25 PET lower")), {});
    ASSERT_EQ(pet.error, "");
    EXPECT_EQ(pet.picture.charset, CharsetLower);
    EXPECT_EQ(pet.notes.front(), "made for the PET; read as a C64 picture");
}

TEST(MarqCFormat, WithoutAMetaLineReadsFortyByTwentyFiveInUpperCase) {
    const ImportedPicture imported = importMarqC(bytesOf(cFrame(numberedPicture(7))), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_TRUE(samePicture(numberedPicture(7), imported.picture));
    EXPECT_EQ(imported.notes.front(), "no '// META:' line; reading 40 x 25 frames in the upper case character set");
}

// A frame of another size: its value at (column, row) is column + row, its colour row % 16.
static std::string sizedFrame(int32_t width, int32_t height) {
    // The border is 1 and the background 2. Every number, the last included, is followed by a
    // comma, a form the TrailingComma layout shows is accepted.
    std::string text = "unsigned char frame0000[]={// border,bg,chars,colors\n1,2,\n";
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) text += std::to_string((column + row) % 256) + ",";
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) text += std::to_string(row % 16) + ",";
    // The META line gives this frame's own width and height, so a frame that is not 40 × 25 is
    // still whole.
    return text + "\n};\n// META: " + std::to_string(width) + " " + std::to_string(height) + " C64 upper\n";
}

struct OtherSize {
    const char* name;
    int32_t width;
    int32_t height;
    const char* note;
};

class MarqCOtherSizes : public testing::TestWithParam<OtherSize> {};

// Codes and colours come from the file's row-major order at its own width. For 80 × 50, cell (3,
// 1) must come from file index 1 × 80 + 3 and not 1 × 40 + 3.
TEST_P(MarqCOtherSizes, AreCutOrPaddedFromTheTopLeftWithANote) {
    const OtherSize& size = GetParam();
    const ImportedPicture imported = importMarqC(bytesOf(sizedFrame(size.width, size.height)), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.notes.front(), size.note);
    for (int32_t row = 0; row < GridRows; ++row)
        for (int32_t column = 0; column < GridColumns; ++column) {
            const bool inside = column < size.width && row < size.height;
            // Here column + row is at most 39 + 24 = 63, so the % 256 in sizedFrame never changes
            // the value.
            EXPECT_EQ(imported.picture.codes[cellIndex(column, row)], inside ? column + row : BlankCode);
            EXPECT_EQ(imported.picture.colours[cellIndex(column, row)], inside ? row % 16 : BlankColour);
        }
    EXPECT_EQ(imported.picture.background, 2);
    EXPECT_EQ(imported.picture.border, 1);
}

// The four notes tell apart a frame larger in both directions, smaller in both, and larger in only
// one.
INSTANTIATE_TEST_SUITE_P(
    Frames, MarqCOtherSizes,
    testing::Values(
        OtherSize{"Larger", 80, 50, "the frame is 80 x 50 cells, not 40 x 25: only its top-left 40 x 25 cells are read"},
        OtherSize{"Smaller", 22, 23,
                  "the frame is 22 x 23 cells, not 40 x 25: it is placed at the top left and the rest filled with blank cells"},
        OtherSize{"WiderButLower", 60, 10,
                  "the frame is 60 x 10 cells, not 40 x 25: its top-left part is read and the rest filled with blank cells"},
        OtherSize{"OneCell", 1, 1,
                  "the frame is 1 x 1 cells, not 40 x 25: it is placed at the top left and the rest filled with blank cells"}),
    [](const testing::TestParamInfo<OtherSize>& info) { return std::string(info.param.name); });

TEST(MarqCFormat, WritesOneFrameInReadableRowsWithBorderAndCharset) {
    Picture picture = numberedPicture(8, 6, 3, CharsetLower);
    picture.colours[CellCount - 1] = 0xf7;  // a picture file may hold more than a C64 colour
    const std::string text = textOf(exportMarqC(picture, {}));
    std::vector<std::string> lines;
    // Each line must end in '\n'. A missing final line break stops the test at the assertion.
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "the file ends without a line break";
        lines.push_back(text.substr(start, end - start));
    }
    // That is 54 lines: the head, the border and background, 25 rows of codes, 25 rows of colours,
    // "};" and the META line.
    ASSERT_EQ(lines.size(), 1 + 1 + 2 * GridRows + 2u);
    EXPECT_EQ(lines[0], "unsigned char frame0000[]={// border,bg,chars,colors");
    EXPECT_EQ(lines[1], "3,6,");
    std::string firstRow, lastRow;
    for (int32_t column = 0; column < GridColumns; ++column) {
        firstRow += std::to_string(picture.codes[column]) + ",";
        // Written colours keep only their low four bits, so 0xf7 is written as 7. The last number
        // of the last row has no comma after it.
        lastRow += std::to_string(picture.colours[CellCount - GridColumns + column] & 15) + (column < 39 ? "," : "");
    }
    EXPECT_EQ(lines[2], firstRow);
    EXPECT_EQ(lines[1 + 2 * GridRows], lastRow);
    EXPECT_EQ(lines[2 + 2 * GridRows], "};");
    EXPECT_EQ(lines[3 + 2 * GridRows], "// META: 40 25 C64 lower");
}

class MarqCRoundTrip : public testing::TestWithParam<int32_t> {};

TEST_P(MarqCRoundTrip, GivesBackThePictureWithBorderAndCharset) {
    const int32_t charset = GetParam();
    // The border takes the values 0, 5, 10 and 15, and the background is 15 minus the border, so
    // every pair stays within 0 to 15.
    for (int32_t border = 0; border < 16; border += 5) {
        const Picture picture = numberedPicture(border, uint8_t(15 - border), border, charset);
        const ImportedPicture imported = importMarqC(exportMarqC(picture, {}), {});
        ASSERT_EQ(imported.error, "");
        EXPECT_TRUE(samePicture(picture, imported.picture));
    }
}

INSTANTIATE_TEST_SUITE_P(Charsets, MarqCRoundTrip, testing::Values(CharsetUpper, CharsetLower),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return std::string(info.param == CharsetLower ? "Lower" : "Upper");
                         });

struct MalformedC {
    const char* name;
    std::string file;
    int32_t frame;
    // This is the whole error text expected, compared exactly.
    const char* error;
};

class MarqCMalformed : public testing::TestWithParam<MalformedC> {};

TEST_P(MarqCMalformed, IsRefusedWithWhereItStopped) {
    EXPECT_EQ(importMarqC(bytesOf(GetParam().file), frameOption(GetParam().frame)).error, GetParam().error);
}

static const std::string Good = cFrame(numberedPicture(9));
// The good frame with its text at `from` (the first occurrence after its first line) replaced.
static std::string goodWith(const std::string& from, const std::string& to) {
    std::string text = Good;
    // The search starts at the first line break, so the head line is never edited.
    text.replace(text.find(from, text.find('\n')), from.size(), to);
    return text;
}

static std::string withoutLastNumber(std::string text) {
    const size_t end = text.find("\n};");
    // Everything from the last comma before "\n};" up to it is erased, dropping one number and
    // leaving 2001.
    return text.erase(text.rfind(',', end), end - text.rfind(',', end));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MarqCMalformed,
    testing::Values(
        MalformedC{"Empty", "", 0, "no frame found; a frame begins 'unsigned char frame0000[]={'"},
        MalformedC{"OnlyAMetaLine", meta(), 0, "no frame found; a frame begins 'unsigned char frame0000[]={'"},
        MalformedC{"NotANumber", goodWith("\n", "\nx"), 0, "line 2: expected a number, found 'x14'"},
        MalformedC{"NegativeNumber", goodWith("14,", "-1,"), 0, "line 2: expected a number, found '-1'"},
        MalformedC{"AboveAByte", goodWith("14,", "256,"), 0, "line 2: expected a number from 0 to 255, found '256'"},
        MalformedC{"HexAboveAByte", goodWith("14,", "0x100,"), 0,
                   "line 2: expected a number from 0 to 255, found '0x100'"},
        MalformedC{"HexWithoutDigits", goodWith("14,", "0x,"), 0, "line 2: expected a number, found '0x'"},
        MalformedC{"NumberRunningIntoAWord", goodWith("14,", "14u,"), 0, "line 2: expected a number, found '14u'"},
        MalformedC{"MissingComma", goodWith("14,", "14 "), 0, "line 2: expected ',' or '}' after a number, found '6'"},
        MalformedC{"TwoCommas", goodWith("14,", "14,,"), 0, "line 2: expected a number, found ','"},
        MalformedC{"NotClosed", Good.substr(0, Good.find("};")), 0,
                   "line 1: frame0000, begun on this line, is not closed by '}' before the file ends"},
        MalformedC{"CommentNotClosed", goodWith("\n", "\n/* open\n"), 0, "line 2: a comment opened here is not closed"},
        MalformedC{"TextBeforeTheFrame", "#include <stdint.h>\n" + Good, 0,
                   "line 1: expected a frame such as 'unsigned char frame0000[]={', found '#include'"},
        MalformedC{"NoBrackets", "unsigned char frame0000={1,2};", 0, "line 1: expected '[' after 'frame0000', found '='"},
        MalformedC{"NoBrace", "unsigned char frame0000[]=\n1,2};", 0, "line 2: expected '{', found '1'"},
        MalformedC{"AFrameTooShort", withoutLastNumber(Good) + meta(), 0,
                   "line 53: frame0000 holds 2001 numbers; a 40 x 25 frame has 2002 (border, background, the screen "
                   "codes, the colours)"},
        MalformedC{"FramesOfTheWrongSize", Good + meta("80 50 C64 upper"), 0,
                   "line 53: frame0000 holds 2002 numbers; a 80 x 50 frame has 8002 (border, background, the screen "
                   "codes, the colours)"},
        MalformedC{"MetaWithoutSizes", Good + meta("C64 upper"), 0,
                   "line 54: expected '// META: WIDTH HEIGHT MACHINE CHARSET' with sizes from 1 to 10000, found "
                   "'// META: C64 upper'"},
        MalformedC{"MetaOfNoCells", Good + meta("0 25 C64 upper"), 0,
                   "line 54: expected '// META: WIDTH HEIGHT MACHINE CHARSET' with sizes from 1 to 10000, found "
                   "'// META: 0 25 C64 upper'"},
        MalformedC{"ALaterFrameBroken", Good + "unsigned char frame0001[]={1,2,x};" + meta(), 0,
                   "line 54: expected a number, found 'x'"},
        MalformedC{"FrameMissing", Good + Good + meta(), 2, "frame 2 asked for, but the file holds 2 frames (0 to 1)"},
        MalformedC{"OnlyFrameMissing", Good + meta(), 1, "frame 1 asked for, but the file holds 1 frame (0)"}),
    [](const testing::TestParamInfo<MalformedC>& info) { return std::string(info.param.name); });

// Damaged files of every sort are read or refused, never more: under the sanitizers any overrun shows.
TEST(MarqCFormat, DamagedFilesAreReadOrRefusedWithALineNumber) {
    // Two frames and a META line give the edits frame headers, closings and the last line to
    // damage.
    const std::string good = cFrame(numberedPicture(12)) + cFrame(numberedPicture(13)) + meta();
    // These pieces are the characters the parser treats as structure, together with a NUL and a
    // byte above 127.
    const char pieces[] = {',', '}', '{', '/', '*', '\n', ' ', 'x', '0', '9', ';', '[', ']', '=', '\0', '\xff'};
    uint32_t state = 1;
    const auto next = [&state](uint32_t range) {
        // These are a linear congruential generator's multiplier and increment, seeded with 1, so
        // every run makes the same 1500 files.
        state = state * 1664525u + 1013904223u;
        // Shifting out the low eight bits drops the bits with the shortest periods before the
        // modulo.
        return (state >> 8) % range;
    };
    for (int32_t trial = 0; trial < 1500; ++trial) {
        std::string file = good;
        // Each file gets one to four edits. The empty check stops next(0), which would divide by
        // zero, once a cut has removed everything.
        for (uint32_t edit = 0, edits = 1 + next(4); edit < edits && !file.empty(); ++edit) {
            const size_t at = next(uint32_t(file.size()));
            switch (next(3)) {
            case 0: file[at] = pieces[next(sizeof pieces)]; break;
            // This removes 1 to 40 characters starting at `at`.
            case 1: file.erase(at, 1 + next(40)); break;
            default: file.resize(at); break;
            }
        }
        // Frames 0 to 2 are asked for, so frame 2, beyond the two frames written, reaches the
        // "frame N asked for" refusal too.
        const ImportedPicture imported = importMarqC(bytesOf(file), frameOption(int32_t(next(3))));
        // rfind(x, 0) == 0 tests whether the error starts with x. Every refusal must begin with
        // "line ", "frame " or "no frame", the three forms in the malformed cases.
        if (!imported.error.empty() && imported.error.rfind("line ", 0) != 0) {
            EXPECT_TRUE(imported.error.rfind("frame ", 0) == 0 || imported.error.rfind("no frame", 0) == 0)
                << imported.error;
        }
    }
}
