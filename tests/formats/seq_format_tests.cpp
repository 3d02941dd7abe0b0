// SEQ streams printed on a model of the C64's screen editor, and streams read back as the screen editor
// would show them.
#include <gtest/gtest.h>

#include <random>

#include "formats/seq_format.h"
#include "support/c64_test_pictures.h"
#include "support/screen_editor_model.h"
#include "c64/char_rom.h"

namespace {

// Whether the cell shows its colour anywhere, straight from the character ROM.
bool showsColour(uint8_t code, int32_t charset) {
    for (int32_t row = 0; row < 8; ++row) {
        uint8_t bits = CharRom[charset * 1024 + (code & 127) * 8 + row];
        if (code & 128) bits = uint8_t(~bits);
        if (bits) return true;
    }
    return false;
}

struct StartState {
    const char* name;
    uint8_t fillCode, fillColour, cursorColour;
    bool reverse;
    int32_t x, y;
    bool linkedRows;  // every odd row continues the row above
};
const StartState StartStates[] = {
    {"ClearedLook", 32, 14, 14, false, 0, 0, false},
    {"BusyScreen", 0xA2, 7, 3, true, 17, 9, true},
    {"QuotesOnScreen", 34, 0, 0, false, 39, 24, true},
};

struct ExportCase {
    NamedPicture picture;
    StartState start;
};
void PrintTo(const ExportCase& param, std::ostream* stream) { *stream << param.picture.name << " " << param.start.name; }

std::vector<ExportCase> exportCases() {
    std::vector<ExportCase> cases;
    for (const NamedPicture& picture : c64TestPictures())
        for (const StartState& start : StartStates) cases.push_back({picture, start});
    return cases;
}

bool isColourCode(uint8_t c) {
    for (uint8_t code : {144, 5, 28, 159, 156, 30, 31, 158, 129, 149, 150, 151, 152, 153, 154, 155})
        if (c == code) return true;
    return false;
}

}  // namespace

class SeqExport : public testing::TestWithParam<ExportCase> {};

TEST_P(SeqExport, PrintsThePictureOverWhateverWasOnScreen) {
    const Picture& picture = GetParam().picture.picture;
    const StartState& start = GetParam().start;
    const Bytes stream = exportSeq(picture, {});
    ScreenEditorModel model = modelScreen(start.fillCode, start.fillColour, start.cursorColour);
    model.reverse = start.reverse;
    model.x = start.x;
    model.y = start.y;
    if (start.linkedRows)
        for (int32_t row = 1; row < 25; row += 2) model.startsLine[row] = false;
    modelPrint(model, stream);

    EXPECT_EQ(model.scrolls, 0);
    EXPECT_EQ(model.charset, picture.charset);
    int32_t wrongCodes = 0, wrongColours = 0;
    for (int32_t cell = 0; cell < 1000; ++cell) {
        const ModelCell& shown = model.cells[cell / 40][cell % 40];
        if (shown.code != picture.codes[cell]) ++wrongCodes;
        else if (showsColour(shown.code, picture.charset) && shown.colour != (picture.colours[cell] & 15)) ++wrongColours;
        if (wrongCodes + wrongColours == 1 && (shown.code != picture.codes[cell] || wrongColours))
            ADD_FAILURE() << "first wrong cell (" << cell % 40 << ", " << cell / 40 << "): code " << int(shown.code)
                          << " colour " << int(shown.colour) << ", wanted " << int(picture.codes[cell]) << " colour "
                          << (picture.colours[cell] & 15);
    }
    EXPECT_EQ(wrongCodes, 0);
    EXPECT_EQ(wrongColours, 0);
}

INSTANTIATE_TEST_SUITE_P(PicturesAndScreens, SeqExport, testing::ValuesIn(exportCases()),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                             return info.param.picture.name + "_" + info.param.start.name;
                         });

class SeqStream : public testing::TestWithParam<NamedPicture> {};

// Character set and clear first; no carriage return; colour and reverse codes only where they change.
TEST_P(SeqStream, StartsRightAndSendsNoNeedlessCodes) {
    const Picture& picture = GetParam().picture;
    const Bytes stream = exportSeq(picture, {});
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], picture.charset == CharsetLower ? 0x0E : 0x8E);
    EXPECT_EQ(stream[1], 0x93);
    int32_t colour = -1, reverse = -1;
    for (size_t at = 2; at < stream.size(); ++at) {
        const uint8_t c = stream[at];
        EXPECT_TRUE(c != 0x0D && c != 0x8D) << "carriage return at " << at;
        if (isColourCode(c)) {
            EXPECT_NE(c, colour) << "colour code repeated at " << at;
            colour = c;
        }
        if (c == 0x12 || c == 0x92) {
            EXPECT_NE(c, reverse) << "reverse code repeated at " << at;
            reverse = c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, SeqStream, testing::ValuesIn(c64TestPictures()),
                         [](const testing::TestParamInfo<NamedPicture>& info) { return info.param.name; });

TEST(SeqExportSize, OneColourCodeForOneColourAndNoneForBlanks) {
    Picture solid = blankPicture();
    std::fill(std::begin(solid.codes), std::end(solid.codes), uint8_t(160));
    std::fill(std::begin(solid.colours), std::end(solid.colours), uint8_t(5));
    const Bytes stream = exportSeq(solid, {});
    EXPECT_EQ(std::count_if(stream.begin(), stream.end(), isColourCode), 1);
    const Bytes blank = exportSeq(blankPicture(), {});
    EXPECT_EQ(std::count_if(blank.begin(), blank.end(), isColourCode), 0);
    EXPECT_LT(blank.size(), 1010u);
}

// Export, then import: the same picture, but for colours no pixel shows.
TEST_P(SeqStream, RoundTripsThroughImport) {
    const Picture& picture = GetParam().picture;
    ConvertOptions options;
    options.background = 9;
    const ImportedPicture imported = importSeq(exportSeq(picture, {}), options);
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.picture.background, 9);
    EXPECT_EQ(imported.picture.charset, picture.charset);
    for (int32_t cell = 0; cell < 1000; ++cell) {
        ASSERT_EQ(imported.picture.codes[cell], picture.codes[cell]) << "cell " << cell;
        if (showsColour(picture.codes[cell], picture.charset)) {
            ASSERT_EQ(imported.picture.colours[cell], picture.colours[cell] & 15) << "cell " << cell;
        }
    }
}

namespace {

struct CellWanted {
    int32_t x, y;
    uint8_t code, colour;
};
struct ImportCase {
    const char* name;
    Bytes stream;
    std::vector<CellWanted> cells;
};
void PrintTo(const ImportCase& param, std::ostream* stream) { *stream << param.name; }

Bytes repeated(uint8_t code, int32_t count) { return Bytes(size_t(count), code); }
Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const uint8_t A = 0x41, B = 0x42, C = 0x43, X = 0x58, Y = 0x59, Red = 0x1C, RvsOn = 0x12, RvsOff = 0x92, Return = 0x0D,
              Down = 0x11, Up = 0x91, Right = 0x1D, Left = 0x9D, Home = 0x13, Clear = 0x93, Insert = 0x94,
              Delete = 0x14, Quote = 0x22, Green = 0x1E;

std::vector<ImportCase> importCases() {
    return {
        {"PrintableCodes", {A, 0xC1, 0xA0, 0xFF, 0x61, 0x30, 0xE9},
         {{0, 0, 1, 14}, {1, 0, 65, 14}, {2, 0, 96, 14}, {3, 0, 94, 14}, {4, 0, 65, 14}, {5, 0, 48, 14}, {6, 0, 105, 14}}},
        {"ColourCodes", {Red, A, Green, B, 0x90, C}, {{0, 0, 1, 2}, {1, 0, 2, 5}, {2, 0, 3, 0}}},
        {"ReverseOnAndOff", {RvsOn, A, 0xA0, RvsOff, B}, {{0, 0, 129, 14}, {1, 0, 224, 14}, {2, 0, 2, 14}}},
        {"ReturnEndsReverse", {RvsOn, A, Return, B}, {{0, 0, 129, 14}, {0, 1, 2, 14}}},
        {"RowsWrapWithoutReturn", repeated(A, 40) + Bytes{B}, {{39, 0, 1, 14}, {0, 1, 2, 14}}},
        {"ReturnLeavesAWrappedLineWhole", repeated(A, 41) + Bytes{Return, B}, {{0, 1, 1, 14}, {0, 2, 2, 14}}},
        {"CursorMoves", {A, Down, B, Up, Up, C, Right, X, Left, Left, A},
         {{0, 0, 1, 14}, {1, 1, 2, 14}, {2, 0, 3, 14}, {3, 0, 1, 14}, {4, 0, 24, 14}}},
        {"CursorLeftWrapsToThePreviousRow", {Down, Left, A}, {{39, 0, 1, 14}}},
        {"Home", {A, B, Home, C}, {{0, 0, 3, 14}, {1, 0, 2, 14}}},
        {"Clear", {A, B, Down, Clear, C}, {{0, 0, 3, 14}, {1, 0, 32, 14}, {0, 1, 32, 14}}},
        {"InsertOpensASpace", {A, B, C, Left, Left, Insert, X}, {{0, 0, 1, 14}, {1, 0, 24, 14}, {2, 0, 2, 14}, {3, 0, 3, 14}}},
        {"AfterInsertControlsAreSymbols", {A, B, Left, Insert, Red, C}, {{1, 0, 0x9C, 14}, {2, 0, 3, 14}, {3, 0, 32, 14}}},
        {"InsertAfterInsertOpensAnotherCell", {A, B, C, Left, Left, Insert, Insert, X, Y},
         {{0, 0, 1, 14}, {1, 0, 24, 14}, {2, 0, 25, 14}, {3, 0, 2, 14}, {4, 0, 3, 14}, {5, 0, 32, 14}}},
        {"InsertAfterInsertStillLeavesDeleteASymbol", {A, Left, Insert, Insert, Delete, X},
         {{0, 0, 0x94, 14}, {1, 0, 24, 14}, {2, 0, 1, 14}}},
        {"InsertInQuoteModeIsASymbol", {Quote, Insert, A}, {{0, 0, 34, 14}, {1, 0, 0xD4, 14}, {2, 0, 1, 14}}},
        {"DeleteClosesUp", {A, B, C, Left, Delete, X}, {{0, 0, 1, 14}, {1, 0, 24, 14}, {2, 0, 32, 14}}},
        {"QuoteModeShowsControls", {Quote, Red, RvsOn, Home, A}, {{0, 0, 34, 14}, {1, 0, 0x9C, 14}, {2, 0, 0x92, 14}, {3, 0, 0x93, 14}, {4, 0, 1, 14}}},
        {"SecondQuoteEndsQuoteMode", {Quote, Quote, Red, A}, {{1, 0, 34, 14}, {2, 0, 1, 2}}},
        {"DeleteActsInQuoteMode", {Quote, A, Delete, B}, {{0, 0, 34, 14}, {1, 0, 2, 14}, {2, 0, 32, 14}}},
        {"ReturnEndsQuoteMode", {Quote, Return, Red, A}, {{0, 1, 1, 2}}},
        {"ShiftedControlsAsSymbols", {Quote, Up, Left}, {{1, 0, 0xD1, 14}, {2, 0, 0xDD, 14}}},
        {"ScrollsPastTheLastRow", Bytes{X} + repeated(Return, 25) + Bytes{A}, {{0, 0, 32, 14}, {0, 24, 1, 14}}},
        {"PrintingTheLastCellScrolls", Bytes{X} + repeated(Down, 24) + repeated(Right, 38) + Bytes{A},
         {{0, 0, 32, 14}, {39, 23, 1, 14}, {0, 24, 32, 14}}},
        {"CursorDownScrollsAtTheBottom", Bytes{X} + repeated(Down, 25) + Bytes{A}, {{0, 0, 32, 14}, {1, 24, 1, 14}}},
        {"CursorRightScrollsPastTheLastCell", Bytes{X} + repeated(Down, 24) + repeated(Right, 39) + Bytes{A},
         {{0, 0, 32, 14}, {0, 24, 1, 14}}},
        {"OtherControlsChangeNothing", {0x07, 0x08, 0x09, 0x85, 0x00, A}, {{0, 0, 1, 14}, {1, 0, 32, 14}}},
    };
}

}  // namespace

class SeqImport : public testing::TestWithParam<ImportCase> {};

TEST_P(SeqImport, ShowsWhatTheScreenEditorShows) {
    const ImportedPicture imported = importSeq(GetParam().stream, {});
    ASSERT_EQ(imported.error, "");
    for (const CellWanted& wanted : GetParam().cells) {
        const int32_t cell = wanted.x + 40 * wanted.y;
        EXPECT_EQ(imported.picture.codes[cell], wanted.code) << "(" << wanted.x << ", " << wanted.y << ")";
        EXPECT_EQ(imported.picture.colours[cell], wanted.colour) << "(" << wanted.x << ", " << wanted.y << ")";
    }
    // The reference model agrees.
    ScreenEditorModel model = modelScreen(32, 14, 14);
    modelPrint(model, GetParam().stream);
    for (int32_t cell = 0; cell < 1000; ++cell) {
        ASSERT_EQ(model.cells[cell / 40][cell % 40].code, imported.picture.codes[cell]) << "cell " << cell;
        ASSERT_EQ(model.cells[cell / 40][cell % 40].colour, imported.picture.colours[cell]) << "cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SeqImport, testing::ValuesIn(importCases()),
                         [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

TEST(SeqImportOptions, CursorColourBackgroundAndCharsetNotes) {
    ConvertOptions options;
    options.colour = 7;
    options.background = 11;
    const ImportedPicture imported = importSeq({0x0E, A, Quote, 0x8E}, options);
    EXPECT_EQ(imported.picture.codes[0], 1);
    EXPECT_EQ(imported.picture.colours[0], 7);
    EXPECT_EQ(imported.picture.colours[5], 14);  // untouched cells stay blank light blue
    EXPECT_EQ(imported.picture.background, 11);
    EXPECT_EQ(imported.picture.charset, CharsetLower);
    ASSERT_EQ(imported.notes.size(), 1u);  // in quote mode $8E is a symbol, not a character-set code
    EXPECT_EQ(imported.notes[0], "switches to lower case (C64 outputs keep the last set unless --charset is given)");
    EXPECT_EQ(imported.picture.codes[2], 0xCE);

    const ImportedPicture plain = importSeq({A}, {});
    EXPECT_EQ(plain.picture.background, 0);
    EXPECT_EQ(plain.picture.colours[0], 14);
    EXPECT_TRUE(plain.notes.empty());
}

namespace {

const std::string CharsetTail = " (C64 outputs keep the last set unless --charset is given)";
const std::string TerminalNote = "prints colour or cursor codes after a double quote as symbols, as a C64 printing it "
                                 "would; it was probably made for a terminal: --terminal reads it as one";
const std::string NoScrollNote = "printing the last cell (39, 24) scrolled the screen up; editors that write such "
                                 "streams mean it to stay: --no-scroll keeps it";

Bytes lastCellThen(const Bytes& more) {
    return Bytes{X} + repeated(Down, 24) + repeated(Right, 38) + Bytes{A} + more;
}

struct ReadingCase {
    const char* name;
    Bytes stream;
    bool terminal, noScroll;
    std::vector<CellWanted> cells;
    std::vector<std::string> notes;
};
void PrintTo(const ReadingCase& param, std::ostream* stream) { *stream << param.name; }

std::vector<ReadingCase> readingCases() {
    return {
        {"QuotedColourIsASymbolAndSuggestsTerminal", {Quote, Red, A, Quote}, false, false,
         {{0, 0, 34, 14}, {1, 0, 0x9C, 14}, {2, 0, 1, 14}}, {TerminalNote}},
        {"TerminalActsOnColoursAfterAQuote", {Quote, Red, A, Quote, Green, B}, true, false,
         {{0, 0, 34, 14}, {1, 0, 1, 2}, {2, 0, 34, 2}, {3, 0, 2, 5}}, {}},
        {"TerminalActsOnCursorCodesAfterInsert", {A, B, Left, Insert, Red, Up, C}, true, false,
         {{0, 0, 1, 14}, {1, 0, 3, 2}, {2, 0, 2, 14}}, {}},
        {"QuotedReverseAloneSuggestsNothing", {Quote, RvsOn, A}, false, false, {{1, 0, 0x92, 14}}, {}},
        {"LastCellScrollsAndSuggestsNoScroll", lastCellThen({}), false, false,
         {{0, 0, 32, 14}, {39, 23, 1, 14}, {0, 24, 32, 14}}, {NoScrollNote}},
        {"NoScrollKeepsTheScreenAndTheCursor", lastCellThen({B}), false, true,
         {{0, 0, 24, 14}, {38, 24, 32, 14}, {39, 24, 2, 14}}, {}},
        {"ScrollsForOtherReasonsSuggestNothing", lastCellThen({Return}), false, false,
         {{0, 0, 32, 14}, {39, 22, 1, 14}}, {}},
        {"NoScrollStillScrollsOnReturn", lastCellThen({Return, B}), false, true,
         {{0, 0, 32, 14}, {39, 23, 1, 14}, {0, 24, 2, 14}}, {}},
        {"OneCharsetCode", {0x0E, A}, false, false, {{0, 0, 1, 14}}, {"switches to lower case" + CharsetTail}},
        {"OneKindThreeTimes", {0x8E, A, 0x8E, 0x8E}, false, false, {}, {"switches to upper case 3 times" + CharsetTail}},
        {"BothKinds", {0x0E, 0x8E, 0x0E, 0x0E, 0x8E}, false, false, {},
         {"switches to lower case 3 times and to upper case twice, last to upper case" + CharsetTail}},
    };
}

}  // namespace

class SeqReadings : public testing::TestWithParam<ReadingCase> {};

TEST_P(SeqReadings, ShowWhatTheirCallersSawAndSuggestTheOtherReading) {
    ConvertOptions options;
    options.terminal = GetParam().terminal;
    options.noScroll = GetParam().noScroll;
    const ImportedPicture imported = importSeq(GetParam().stream, options);
    ASSERT_EQ(imported.error, "");
    for (const CellWanted& wanted : GetParam().cells) {
        const int32_t cell = wanted.x + 40 * wanted.y;
        EXPECT_EQ(imported.picture.codes[cell], wanted.code) << "(" << wanted.x << ", " << wanted.y << ")";
        EXPECT_EQ(imported.picture.colours[cell], wanted.colour) << "(" << wanted.x << ", " << wanted.y << ")";
    }
    EXPECT_EQ(imported.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Streams, SeqReadings, testing::ValuesIn(readingCases()),
                         [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

// A stream that scrolls far more often than the strip of rows is tall: the screen is the last 25 rows.
TEST(SeqImportScrolling, ManyScrollsLeaveTheLastRows) {
    Bytes stream;
    for (int32_t line = 0; line < 10000; ++line) {
        stream.push_back(uint8_t(0x30 + line % 10));
        stream.push_back(Return);
    }
    const ImportedPicture imported = importSeq(stream, {});
    ScreenEditorModel model = modelScreen(32, 14, 14);
    modelPrint(model, stream);
    for (int32_t cell = 0; cell < 1000; ++cell) ASSERT_EQ(model.cells[cell / 40][cell % 40].code, imported.picture.codes[cell]);
    EXPECT_EQ(imported.picture.codes[40 * 23], 0x30 + 9999 % 10);
}

// Random streams of every kind of code: the import and the reference model must show the same screen.
TEST(SeqImportAgainstModel, RandomStreamsShowTheSameScreen) {
    std::mt19937 random(13);
    const uint8_t controls[] = {Red, Green, 0x90, 0x05, RvsOn, RvsOff, Return, 0x8D, Down, Up, Right, Left, Home,
                                Insert, Insert, Delete, Delete, Quote, Quote, 0x0E, 0x8E, 0x07, Clear};
    for (int32_t trial = 0; trial < 300; ++trial) {
        Bytes stream;
        const int32_t length = int32_t(random() % 1500);
        for (int32_t index = 0; index < length; ++index) {
            const uint32_t pick = random() % 10;
            if (pick < 5) stream.push_back(uint8_t(0x20 + random() % 96));
            else if (pick < 7) stream.push_back(uint8_t(0xA0 + random() % 96));
            else if (pick == 7) stream.push_back(uint8_t(random() % 256));
            else {
                const uint8_t control = controls[random() % std::size(controls)];
                if (control != Clear || random() % 20 == 0) stream.push_back(control);
            }
        }
        const ImportedPicture imported = importSeq(stream, {});
        ScreenEditorModel model = modelScreen(32, 14, 14);
        modelPrint(model, stream);
        for (int32_t cell = 0; cell < 1000; ++cell) {
            ASSERT_EQ(model.cells[cell / 40][cell % 40].code, imported.picture.codes[cell]) << "trial " << trial << " cell " << cell;
            ASSERT_EQ(model.cells[cell / 40][cell % 40].colour, imported.picture.colours[cell]) << "trial " << trial << " cell " << cell;
        }
    }
}
