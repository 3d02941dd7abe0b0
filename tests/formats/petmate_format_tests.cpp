// Petmate's JSON export and .petmate project files, written here by hand from their documented layouts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "formats/petmate_format.h"
#include "support/picture_equality.h"

static Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

static std::string numbers(const uint8_t* values, int32_t count, const char* separator = ",") {
    std::string text;
    for (int32_t index = 0; index < count; ++index) {
        if (index) text += separator;
        text += std::to_string(values[index]);
    }
    return text;
}

static const char* charsetName(const Picture& picture) { return picture.charset == CharsetLower ? "lower" : "upper"; }

// A frame of the JSON export, its fields in the documented order.
static std::string exportFrame(const Picture& picture, const char* name = "screen_001") {
    return std::string("{\"width\": 40, \"height\": 25, \"backgroundColor\": ") + std::to_string(picture.background) +
           ", \"borderColor\": " + std::to_string(picture.border) + ", \"charset\": \"" + charsetName(picture) +
           "\", \"name\": \"" + name + "\", \"screencodes\": [" + numbers(picture.codes.data(), CellCount) +
           "], \"colors\": [" + numbers(picture.colours.data(), CellCount) + "]}";
}

// A frame of a project file: rows of {"code", "color"} cells, fields in another order, with more fields.
static std::string projectFrame(const Picture& picture) {
    std::string rows;
    for (int32_t row = 0; row < GridRows; ++row) {
        rows += row ? ",\n    [" : "\n    [";
        for (int32_t column = 0; column < GridColumns; ++column)
            rows += std::string(column ? ", " : "") + "{\"code\": " + std::to_string(picture.codes[cellIndex(column, row)]) +
                    ", \"color\": " + std::to_string(picture.colours[cellIndex(column, row)]) + "}";
        rows += "]";
    }
    return std::string("{\n  \"framebuf\": [") + rows + "],\n  \"width\": 40,\n  \"height\": 25,\n  \"backgroundColor\": " +
           std::to_string(picture.background) + ",\n  \"borderColor\": " + std::to_string(picture.border) +
           ",\n  \"charset\": \"" + charsetName(picture) + "\",\n  \"name\": \"screen_001\",\n  \"zoom\": {\"zoomLevel\": 2}\n}";
}

static std::string document(const std::vector<std::string>& frames, const char* version = "1") {
    std::string text = std::string("{\"version\": ") + version + ", \"framebufs\": [";
    for (size_t index = 0; index < frames.size(); ++index) text += (index ? ", " : "") + frames[index];
    return text + "]}";
}

static ConvertOptions frameOption(int32_t frame) {
    ConvertOptions options;
    options.frame = frame;
    return options;
}

TEST(PetmateFormat, ReadsTheFrameAskedForOfTheJsonExport) {
    const Picture frames[] = {numberedPicture(1, 0, 3, CharsetLower), numberedPicture(2, 6, 14, CharsetUpper),
                              numberedPicture(3, 15, 0, CharsetLower)};
    const std::string file = document({exportFrame(frames[0]), exportFrame(frames[1]), exportFrame(frames[2])});
    for (int32_t frame = 0; frame < 3; ++frame) {
        const ImportedPicture imported = importPetmate(bytesOf(file), frameOption(frame));
        ASSERT_EQ(imported.error, "");
        EXPECT_TRUE(samePicture(frames[frame], imported.picture)) << "frame " << frame;
        EXPECT_EQ(imported.notes, std::vector<std::string>{"border " + std::to_string(frames[frame].border) + ", " +
                                                           charsetName(frames[frame]) + " case character set"});
    }
}

TEST(PetmateFormat, ReadsTheFrameAskedForOfAProjectFile) {
    const Picture frames[] = {numberedPicture(4, 1, 2), numberedPicture(5, 7, 9, CharsetLower)};
    const std::string file = "{\n \"version\": 2,\n \"screens\": [0, 1],\n \"framebufs\": [" + projectFrame(frames[0]) +
                             ",\n" + projectFrame(frames[1]) + "],\n \"customFonts\": {}\n}\n";
    for (int32_t frame = 0; frame < 2; ++frame) {
        const ImportedPicture imported = importPetmate(bytesOf(file), frameOption(frame));
        ASSERT_EQ(imported.error, "");
        EXPECT_TRUE(samePicture(frames[frame], imported.picture)) << "frame " << frame;
    }
}

TEST(PetmateFormat, KeepsColoursAndBackgroundAboveFifteenAndTheBorderAsTheC64ShowsIt) {
    Picture picture = numberedPicture(6, 200, 14);
    picture.colours[0] = 255;
    picture.border = 0x1f;
    const ImportedPicture imported = importPetmate(bytesOf(document({exportFrame(picture)})), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.picture.colours[0], 255);
    EXPECT_EQ(imported.picture.background, 200);
    EXPECT_EQ(imported.picture.border, 15);
}

TEST(PetmateFormat, ReadsAFileThatBeginsWithAByteOrderMark) {
    const Picture picture = numberedPicture(11);
    const ImportedPicture imported = importPetmate(bytesOf("\xef\xbb\xbf" + document({exportFrame(picture)})), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_TRUE(samePicture(picture, imported.picture));
}

// A frame that leaves out what it may: only its cells are needed.
TEST(PetmateFormat, FillsInWhatAFrameLeavesOut) {
    const Picture picture = numberedPicture(7);
    const std::string frame = "{\"screencodes\": [" + numbers(picture.codes.data(), CellCount) + "], \"colors\": [" +
                              numbers(picture.colours.data(), CellCount) + "]}";
    ConvertOptions options;
    options.background = 11;
    const ImportedPicture imported = importPetmate(bytesOf("{\"framebufs\": [" + frame + "]}"), options);
    ASSERT_EQ(imported.error, "");
    EXPECT_TRUE(samePicture(numberedPicture(7, 11, 14, CharsetUpper), imported.picture));
    EXPECT_EQ(imported.notes,
              (std::vector<std::string>{"no charset given; reading the frame in the upper case character set",
                                        "no backgroundColor given; the background is 11",
                                        "border 14, upper case character set"}));
}

struct CharsetName {
    const char* name;
    const char* text;
    int32_t charset;
    const char* note;  // the first note
};

class PetmateCharsets : public testing::TestWithParam<CharsetName> {};

TEST_P(PetmateCharsets, AreReadLeniently) {
    std::string frame = exportFrame(numberedPicture(8));
    frame.replace(frame.find("\"upper\""), 7, GetParam().text);
    const ImportedPicture imported = importPetmate(bytesOf(document({frame})), {});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.picture.charset, GetParam().charset);
    EXPECT_EQ(imported.notes.front(), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PetmateCharsets,
    testing::Values(
        CharsetName{"Upper", "\"upper\"", CharsetUpper, "border 14, upper case character set"},
        CharsetName{"Lower", "\"lower\"", CharsetLower, "border 14, lower case character set"},
        CharsetName{"CapitalLower", "\"Lower\"", CharsetLower, "border 14, lower case character set"},
        CharsetName{"Unknown", "\"dirart\"", CharsetUpper,
                    "charset \"dirart\" is neither upper nor lower; reading the frame in the upper case character set"}),
    [](const testing::TestParamInfo<CharsetName>& info) { return std::string(info.param.name); });

// A frame of another size: its code at (column, row) is column + row, its colour row % 16.
static std::string sizedExportFrame(int32_t width, int32_t height) {
    std::string codes, colours;
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) {
            if (!codes.empty()) {
                codes += ',';
                colours += ',';
            }
            codes += std::to_string((column + row) % 256);
            colours += std::to_string(row % 16);
        }
    return "{\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
           ", \"backgroundColor\": 2, \"borderColor\": 1, \"charset\": \"upper\", \"screencodes\": [" + codes +
           "], \"colors\": [" + colours + "]}";
}

// The same frame as rows of cells; without width and height the rows give them.
static std::string sizedProjectFrame(int32_t width, int32_t height, bool sized) {
    std::string rows;
    for (int32_t row = 0; row < height; ++row) {
        rows += row ? ", [" : "[";
        for (int32_t column = 0; column < width; ++column)
            rows += std::string(column ? ", " : "") + "{\"code\": " + std::to_string((column + row) % 256) +
                    ", \"color\": " + std::to_string(row % 16) + "}";
        rows += "]";
    }
    const std::string size =
        sized ? "\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) + ", " : "";
    return "{" + size + "\"backgroundColor\": 2, \"borderColor\": 1, \"charset\": \"upper\", \"framebuf\": [" + rows + "]}";
}

struct OtherSize {
    const char* name;
    int32_t width;
    int32_t height;
    const char* note;
};

class PetmateOtherSizes : public testing::TestWithParam<OtherSize> {};

TEST_P(PetmateOtherSizes, AreCutOrPaddedFromTheTopLeftWithANote) {
    const OtherSize& size = GetParam();
    const std::string frames[] = {sizedExportFrame(size.width, size.height),
                                  sizedProjectFrame(size.width, size.height, true),
                                  sizedProjectFrame(size.width, size.height, false)};
    for (const std::string& frame : frames) {
        const ImportedPicture imported = importPetmate(bytesOf(document({frame})), {});
        ASSERT_EQ(imported.error, "");
        EXPECT_EQ(imported.notes.front(), size.note);
        for (int32_t row = 0; row < GridRows; ++row)
            for (int32_t column = 0; column < GridColumns; ++column) {
                const bool inside = column < size.width && row < size.height;
                ASSERT_EQ(imported.picture.codes[cellIndex(column, row)], inside ? column + row : BlankCode);
                ASSERT_EQ(imported.picture.colours[cellIndex(column, row)], inside ? row % 16 : BlankColour);
            }
        EXPECT_EQ(imported.picture.background, 2);
        EXPECT_EQ(imported.picture.border, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PetmateOtherSizes,
    testing::Values(
        OtherSize{"Larger", 80, 50, "the frame is 80 x 50 cells, not 40 x 25: only its top-left 40 x 25 cells are read"},
        OtherSize{"Smaller", 22, 23,
                  "the frame is 22 x 23 cells, not 40 x 25: it is placed at the top left and the rest filled with blank cells"},
        OtherSize{"WiderButLower", 60, 10,
                  "the frame is 60 x 10 cells, not 40 x 25: its top-left part is read and the rest filled with blank cells"}),
    [](const testing::TestParamInfo<OtherSize>& info) { return std::string(info.param.name); });

TEST(PetmateFormat, ShortRowsOfAProjectFrameEndInBlankCells) {
    const std::string frame =
        "{\"width\": 40, \"height\": 25, \"framebuf\": [[{\"code\": 1, \"color\": 2}], [], [{\"code\": 3, \"color\": 4}, "
        "{\"code\": 5, \"color\": 6}]]}";
    const ImportedPicture imported = importPetmate(bytesOf(document({frame})), {});
    ASSERT_EQ(imported.error, "");
    Picture expected = blankPicture();
    expected.codes[cellIndex(0, 0)] = 1;
    expected.colours[cellIndex(0, 0)] = 2;
    expected.codes[cellIndex(0, 2)] = 3;
    expected.colours[cellIndex(0, 2)] = 4;
    expected.codes[cellIndex(1, 2)] = 5;
    expected.colours[cellIndex(1, 2)] = 6;
    EXPECT_TRUE(samePicture(expected, imported.picture));
}

TEST(PetmateFormat, WritesTheJsonExportsLayoutWithOneFrameNamedAfterTheFile) {
    Picture picture = numberedPicture(9, 0x36, 5, CharsetLower);
    picture.colours[3] = 0xf7;  // a picture file may hold more than a C64 colour
    ConvertOptions options;
    options.outputName = "my.picture.JSON";
    options.outputExtension = "json";
    const Bytes file = exportPetmateJson(picture, options);
    const nlohmann::json written = nlohmann::json::parse(file.begin(), file.end(), nullptr, false);
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["version"], 1);
    ASSERT_EQ(written["framebufs"].size(), 1u);
    const nlohmann::json& frame = written["framebufs"][0];
    EXPECT_EQ(frame["width"], 40);
    EXPECT_EQ(frame["height"], 25);
    EXPECT_EQ(frame["backgroundColor"], 6);
    EXPECT_EQ(frame["borderColor"], 5);
    EXPECT_EQ(frame["charset"], "lower");
    EXPECT_EQ(frame["name"], "my.picture");
    ASSERT_EQ(frame["screencodes"].size(), size_t(CellCount));
    ASSERT_EQ(frame["colors"].size(), size_t(CellCount));
    for (int32_t index = 0; index < CellCount; ++index) {
        EXPECT_EQ(frame["screencodes"][index], picture.codes[index]);
        EXPECT_EQ(frame["colors"][index], picture.colours[index] & 15);
    }
    const std::string text(file.begin(), file.end());
    const std::string start = "{\"version\":1,\"framebufs\":[{\"width\":40,\"height\":25,\"backgroundColor\":6,";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.back(), '\n');
}

TEST(PetmateFormat, NamesAFrameWrittenToStandardOutputOrUnderANameThatIsNoText) {
    ConvertOptions options;
    options.outputName = "-";
    const Bytes toOutput = exportPetmateJson(blankPicture(), options);
    EXPECT_EQ(nlohmann::json::parse(toOutput.begin(), toOutput.end(), nullptr, false)["framebufs"][0]["name"], "picture");
    options.outputName = "bad\xff\xfename.json";
    options.outputExtension = "json";
    const Bytes file = exportPetmateJson(blankPicture(), options);
    EXPECT_EQ(nlohmann::json::parse(file.begin(), file.end(), nullptr, false)["framebufs"][0]["name"],
              "bad\xef\xbf\xbd\xef\xbf\xbdname");
}

class PetmateRoundTrip : public testing::TestWithParam<int32_t> {};

TEST_P(PetmateRoundTrip, GivesBackThePictureWithBorderAndCharset) {
    for (int32_t border = 0; border < 16; border += 5) {
        const Picture picture = numberedPicture(border, uint8_t(15 - border), border, GetParam());
        const ImportedPicture imported = importPetmate(exportPetmateJson(picture, {}), {});
        ASSERT_EQ(imported.error, "");
        EXPECT_TRUE(samePicture(picture, imported.picture));
    }
}

INSTANTIATE_TEST_SUITE_P(Charsets, PetmateRoundTrip, testing::Values(CharsetUpper, CharsetLower),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return std::string(info.param == CharsetLower ? "Lower" : "Upper");
                         });

struct MalformedJson {
    const char* name;
    std::string file;
    int32_t frame;
    std::string error;  // the whole message, or its start where the JSON library words the rest
};

class PetmateMalformed : public testing::TestWithParam<MalformedJson> {};

TEST_P(PetmateMalformed, IsRefusedWithWhatIsWrong) {
    const std::string error = importPetmate(bytesOf(GetParam().file), frameOption(GetParam().frame)).error;
    if (GetParam().error.ends_with(": ")) EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error) << error;
    else EXPECT_EQ(error, GetParam().error);
}

static const std::string Good = exportFrame(numberedPicture(10));
// An array of `count` zeros.
static std::string manyZeros(int32_t count) {
    std::string text = "[0";
    for (int32_t index = 1; index < count; ++index) text += ",0";
    return text + "]";
}
// The good frame with its first `from` replaced, in a file of that one frame.
static std::string goodWith(const std::string& from, const std::string& to) {
    std::string frame = Good;
    frame.replace(frame.find(from), from.size(), to);
    return document({frame});
}

INSTANTIATE_TEST_SUITE_P(
    Files, PetmateMalformed,
    testing::Values(
        MalformedJson{"Empty", "", 0, "not valid JSON: parse error at line 1, column 1: "},
        MalformedJson{"CutShort", "{\"version\": 1,\n \"framebufs\": [", 0,
                      "not valid JSON: parse error at line 2, column 16: "},
        MalformedJson{"TextAfterTheObject", document({Good}) + "\n x", 0,
                      "not valid JSON: parse error at line 2, column 2: "},
        MalformedJson{"NotUtf8", "{\"framebufs\": [],\n\"name\": \"\xff\"}", 0,
                      "not valid JSON: parse error at line 2, column 10: "},
        MalformedJson{"AnArray", "[1, 2]", 0, "expected a JSON object with \"framebufs\", found an array"},
        MalformedJson{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']'), 0,
                      "JSON arrays and objects nested more than 64 deep, more than a picture needs"},
        MalformedJson{"NestedAsDeepAsAllowed", std::string(64, '[') + std::string(64, ']'), 0,
                      "expected a JSON object with \"framebufs\", found an array"},
        MalformedJson{"TooManyValues", manyZeros(1000001), 0, "more than 1000000 JSON values, more than a picture needs"},
        MalformedJson{"NoFramebufs", "{\"version\": 1}", 0,
                      "expected a JSON object with \"framebufs\", found an object without them"},
        MalformedJson{"FramebufsNotAnArray", "{\"framebufs\": {}}", 0,
                      "framebufs: expected an array of frames, found an object"},
        MalformedJson{"NoFrames", "{\"framebufs\": []}", 0, "the file holds no frame"},
        MalformedJson{"FrameMissing", document({Good}), 1, "frame 1 asked for, but the file holds 1 frame (0)"},
        MalformedJson{"FrameNotAnObject", document({Good, "7"}), 1, "framebufs[1]: expected a frame object, found 7"},
        MalformedJson{"WidthAsText", goodWith("40", "\"40\""), 0,
                      "framebufs[0].width: expected a whole number from 1 to 10000, found a string"},
        MalformedJson{"HeightZero", goodWith("25", "0"), 0,
                      "framebufs[0].height: expected a whole number from 1 to 10000, found 0"},
        MalformedJson{"HeightHuge", goodWith("25", "18446744073709551615"), 0,
                      "framebufs[0].height: expected a whole number from 1 to 10000, found 18446744073709551615"},
        MalformedJson{"BackgroundNull", goodWith("\"backgroundColor\": 6", "\"backgroundColor\": null"), 0,
                      "framebufs[0].backgroundColor: expected a whole number from 0 to 255, found null"},
        MalformedJson{"BorderAboveAByte", goodWith("\"borderColor\": 14", "\"borderColor\": 256"), 0,
                      "framebufs[0].borderColor: expected a whole number from 0 to 255, found 256"},
        MalformedJson{"CharsetNotText", goodWith("\"upper\"", "true"), 0,
                      "framebufs[0].charset: expected \"upper\" or \"lower\", found true"},
        MalformedJson{"CodeAboveAByte", goodWith("[130,", "[256,"), 0,
                      "framebufs[0].screencodes[0]: expected a whole number from 0 to 255, found 256"},
        MalformedJson{"CodeAFraction", goodWith("[130,", "[1.5,"), 0,
                      "framebufs[0].screencodes[0]: expected a whole number from 0 to 255, found 1.5"},
        MalformedJson{"ColourNegative", goodWith("\"colors\": [10,", "\"colors\": [-1,"), 0,
                      "framebufs[0].colors[0]: expected a whole number from 0 to 255, found -1"},
        MalformedJson{"TooFewCodes", goodWith("[130,", "["), 0,
                      "framebufs[0].screencodes: holds 999 numbers; the frame's width and height need 1000"},
        MalformedJson{"CodesNotAnArray", goodWith("\"screencodes\": [", "\"screencodes\": \"\", \"x\": ["), 0,
                      "framebufs[0].screencodes: expected an array of numbers, found a string"},
        MalformedJson{"ColoursMissing", goodWith("\"colors\"", "\"colours\""), 0,
                      "framebufs[0].colors: missing; a frame's cells need both \"screencodes\" and \"colors\""},
        MalformedJson{"CodesMissing", goodWith("\"screencodes\"", "\"codes\""), 0,
                      "framebufs[0].screencodes: missing; a frame's cells need both \"screencodes\" and \"colors\""},
        MalformedJson{"NoCells", document({"{\"width\": 40}"}), 0,
                      "framebufs[0]: expected \"screencodes\" and \"colors\", or \"framebuf\" rows of cells"},
        MalformedJson{"RowsNotAnArray", document({"{\"framebuf\": 1}"}), 0,
                      "framebufs[0].framebuf: expected an array of rows, found 1"},
        MalformedJson{"RowNotAnArray", document({"{\"framebuf\": [[], {}]}"}), 0,
                      "framebufs[0].framebuf[1]: expected a row of cells, found an object"},
        MalformedJson{"CellWithoutColour", document({"{\"framebuf\": [[{\"code\": 1, \"color\": 2}, {\"code\": 1}]]}"}), 0,
                      "framebufs[0].framebuf[0][1]: expected a cell {\"code\": N, \"color\": N}, found an object"},
        MalformedJson{"CellCodeAsText", document({"{\"framebuf\": [[], [{\"code\": \"A\", \"color\": 2}]]}"}), 0,
                      "framebufs[0].framebuf[1][0].code: expected a whole number from 0 to 255, found a string"}),
    [](const testing::TestParamInfo<MalformedJson>& info) { return std::string(info.param.name); });

// Damaged files of every sort are read or refused, never more: under the sanitizers any overrun shows.
TEST(PetmateFormat, DamagedFilesAreReadOrRefused) {
    const std::string good = document({exportFrame(numberedPicture(12)), sizedProjectFrame(5, 3, true)});
    const char pieces[] = {',', '}', '{', '[', ']', '"', ':', ' ', '1', '-', '.', 'e', 'n', '\\', '\0', '\xff'};
    uint32_t state = 1;
    const auto next = [&state](uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    int32_t read = 0;
    for (int32_t trial = 0; trial < 1500; ++trial) {
        std::string file = good;
        for (uint32_t edit = 0, edits = 1 + next(3); edit < edits && !file.empty(); ++edit) {
            const size_t at = next(uint32_t(file.size()));
            switch (next(3)) {
            case 0: file[at] = pieces[next(sizeof pieces)]; break;
            case 1: file.erase(at, 1 + next(12)); break;
            default: file.insert(at, 1, pieces[next(sizeof pieces)]); break;
            }
        }
        const ImportedPicture imported = importPetmate(bytesOf(file), frameOption(int32_t(next(2))));
        read += imported.error.empty();
    }
    EXPECT_GT(read, 0);  // some damage leaves a readable file, so both paths were taken
}
