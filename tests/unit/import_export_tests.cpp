// Import and Export on the fake platform: the dialogs' filters against the table of formats, and which
// dropped or named files are imported rather than loaded as picture files.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "convert/format_table.h"
#include "file/import_export.h"
#include "support/file_fixture.h"

namespace {

// "desc|pattern|desc|pattern" as its pairs.
std::vector<std::pair<std::string, std::string>> filterEntries(const std::string& filter) {
    // Splits the filter on every '|'. An empty string gives no parts at all.
    std::vector<std::string> parts;
    std::istringstream stream(filter);
    for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
    std::vector<std::pair<std::string, std::string>> entries;
    // Pairs the pieces two by two, and an odd trailing piece is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) entries.emplace_back(parts[i], parts[i + 1]);
    return entries;
}

// Every extension of every format used that way has an entry of its own format, and nothing else does.
void expectEveryFormat(const std::string& filter, bool reading) {
    const auto entries = filterEntries(filter);
    ASSERT_FALSE(entries.empty());
    // The last entry must be the catch-all, and it is left out of the comparison below.
    EXPECT_EQ(entries.back(), (std::pair<std::string, std::string>{"All files (*.*)", "*.*"}));
    std::vector<std::string> patterns;
    for (size_t i = 0; i + 1 < entries.size(); ++i) patterns.push_back(entries[i].second);
    std::vector<std::string> expected;
    for (int32_t index = 0; index < FileFormatCount; ++index) {
        const FileFormat& format = FileFormats[index];
        // For reading, any format with an import function counts. For writing, any format with an
        // export function counts except the picture file's own "rawtext" format.
        const bool used = reading ? format.importFile != nullptr
                                  : format.exportFile != nullptr && std::string(format.name) != "rawtext";
        if (!used) continue;
        std::istringstream words(format.extensions);
        std::string joined;
        // Space-separated extensions become one pattern, so "jpg jpeg" becomes "*.jpg;*.jpeg".
        for (std::string word; words >> word;) joined += (joined.empty() ? "*." : ";*.") + word;
        expected.push_back(joined);
    }
    // Sorting makes entry order irrelevant, while a duplicate or missing entry still makes the
    // vectors differ.
    std::sort(patterns.begin(), patterns.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(patterns, expected);
}

TEST(ImportExportFilters, ImportListsEveryFormatTheConverterReads) {
    const std::string filter = importFilter();
    // Skips past the second '|', dropping the combined first description and pattern, which the
    // next test checks on its own.
    expectEveryFormat(filter.substr(filter.find('|', filter.find('|') + 1) + 1), true);
}
TEST(ImportExportFilters, ImportOpensOnEveryPatternItReadsInEitherCase) {
    // The expected pattern is this lower-case list followed by an upper-case copy, joined by ';'.
    const std::string lower = "*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.seq;*.c;*.json;*.petmate;*.rawtext";
    std::string upper = lower;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    const auto first = filterEntries(importFilter()).front();
    // Only the text before " (" is compared, so whatever the description holds in brackets is not
    // checked.
    EXPECT_EQ(first.first.substr(0, first.first.find(" (")), "Pictures Tegrel can read");
    EXPECT_EQ(first.second, lower + ";" + upper);
}
TEST(ImportExportFilters, ExportListsEveryFormatTheConverterWritesButThePictureFile) {
    expectEveryFormat(exportFilter(), false);
}

// A picture of red As in the lower-case set, as a SEQ stream selects it.
std::vector<uint8_t> seqOfRedAs() {
    // Every cell gets code 1 and colour 2 in the lower-case set, and the picture is written
    // through the SEQ format's exporter.
    Picture picture = blankPicture();
    std::memset(picture.codes.data(), 1, CellCount);
    std::memset(picture.colours.data(), 2, CellCount);
    picture.charset = CharsetLower;
    return formatNamed("seq")->exportFile(picture, ConvertOptions{});
}

struct DropCase {
    const char* name;
    std::vector<std::string> files;  // dropped together, joined by line feeds
    bool imported;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DroppedFile : public FileTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedFile, IsImportedOnlyWhenAloneAndOfAFormatTheConverterReads) {
    const DropCase& c = GetParam();
    std::string text;
    for (const std::string& file : c.files) {
        // Every file holds valid SEQ bytes whatever its extension, so only the name and the number
        // of files decide the outcome.
        writeBytes(at(file), seqOfRedAs());
        text += (text.empty() ? "" : "\n") + at(file);
    }
    const PictureSnapshot before = takeSnapshot();
    // Counts screen redraws before the drop, to show that an import redraws at once.
    const int64_t screenDrawn = canvasShowCount(ScreenCanvas);
    postDropEvent(text);
    runNextEvent();
    if (c.imported) {
        EXPECT_TRUE(fake.messages.empty());
        // The last code and the first colour are checked, so both ends of the screen must be
        // filled.
        EXPECT_EQ(shownScreen(session).codes[999], 1);
        EXPECT_EQ(shownScreen(session).colours[0], 2);
        EXPECT_EQ(shownScreen(session).background, 0);
        EXPECT_EQ(shownScreen(session).charset, CharsetLower) << "the stream selects the lower-case set";
        EXPECT_TRUE(menuChecked(MenuLower));
        EXPECT_GT(canvasShowCount(ScreenCanvas), screenDrawn) << "an import shows the picture at once";
        EXPECT_EQ(session.lastDirectory, folderDirectory());
        EXPECT_EQ(fake.busyPointer, 0);
    } else {
        // A file that is not imported is loaded as a picture file using the whole dropped text,
        // line feeds included, as its path. It fails with an unknown size and leaves the picture
        // and the upper-case set untouched.
        EXPECT_EQ(fake.messages, (std::vector<FakeMessage>{unknownSize(text)})) << "read as a picture file";
        expectSnapshot(before);
        EXPECT_EQ(shownScreen(session).charset, CharsetUpper);
    }
}

const DropCase DropCases[] = {
    {"Stream", {"art.seq"}, true},
    {"StreamInCapitals", {"ART.SEQ"}, true},
    {"TwoStreams", {"a.seq", "b.seq"}, false},
    {"PictureFileName", {"art.rawtext"}, false},
    {"WrittenOnlyFormat", {"art.prg"}, false},
    {"UnknownExtension", {"art.txt"}, false},
    {"NoExtension", {"art"}, false},
};

INSTANTIATE_TEST_SUITE_P(Drops, DroppedFile, ::testing::ValuesIn(DropCases),
                         [](const auto& info) { return std::string(info.param.name); });

using NamedFile = FileTest;

TEST_F(NamedFile, OnTheCommandLineAStreamIsImported) {
    writeBytes(at("art.seq"), seqOfRedAs());
    startFakeProgram({at("art.seq")});
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(shownScreen(session).codes[0], 1);
    EXPECT_EQ(shownScreen(session).colours[999], 2);
    EXPECT_EQ(shownScreen(session).charset, CharsetLower);
}

// A one-byte file with a ".c" name is imported and fails. The message caption is "Import", and its
// text starts with the path.
TEST_F(NamedFile, OnTheCommandLineADamagedStreamIsReportedAndThePictureStaysCleared) {
    writeBytes(at("art.c"), {'x'});
    startFakeProgram({at("art.c")});
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].caption, "Import");
    // rfind with position 0 equals 0 only when the text begins with the prefix.
    EXPECT_EQ(fake.messages[0].text.rfind(at("art.c") + ": ", 0), 0u) << fake.messages[0].text;
    EXPECT_EQ(shownScreen(session).codes[0], BlankCode);
}

}  // namespace
