#include "formats/petmate_format.h"

#include <nlohmann/json.hpp>

#include "formats/frame_choice.h"
#include "formats/input_limits.h"
#include "file_system/readable_text.h"

using nlohmann::json;

// A real project nests five deep and holds some 3,000 values a screen; the limits leave room for many
// times that and keep a hostile file from building more than some 100 MB of values.
constexpr int32_t DeepestNesting = 64;
constexpr int64_t MostValues = 1'000'000;

// The library's message, "[json.exception.parse_error.101] parse error at line 1, column 7: syntax
// error while parsing value - invalid literal; last read: '...'; expected ...", without its tag and
// without the text it read, which comes from the file and may be of any length: its position and kind.
static std::string libraryReason(std::string reason) {
    if (!reason.empty() && reason[0] == '[' && reason.find("] ") != std::string::npos)
        reason = reason.substr(reason.find("] ") + 2);
    const size_t quoted = reason.find("; last read: ");
    if (quoted != std::string::npos) reason.resize(quoted);
    return reason;
}

// Reads the text once without building anything, to find where and why it stops being JSON, or that it
// nests too deep or holds too many values to build: the library's plain parse, which throws nothing,
// tells only that it failed.
struct JsonChecker {
    std::string error;
    int32_t depth = 0;
    int64_t values = 0;
    bool value() {
        return ++values <= MostValues || fail("more than " + std::to_string(MostValues) + " JSON values, more than a picture needs");
    }
    bool open() {
        return ++depth <= DeepestNesting ||
               fail("JSON arrays and objects nested more than " + std::to_string(DeepestNesting) + " deep, more than a picture needs");
    }
    bool fail(const std::string& text) {
        if (error.empty()) error = text;
        return false;
    }
    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(json::number_integer_t) { return value(); }
    bool number_unsigned(json::number_unsigned_t) { return value(); }
    bool number_float(json::number_float_t, const json::string_t&) { return value(); }
    bool string(json::string_t&) { return value(); }
    bool binary(json::binary_t&) { return value(); }
    bool start_object(std::size_t) { return value() && open(); }
    bool key(json::string_t&) { return true; }
    bool end_object() { return --depth, true; }
    bool start_array(std::size_t) { return value() && open(); }
    bool end_array() { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const json::exception& problem) {
        return fail("not valid JSON: " + quotedText(libraryReason(problem.what())));
    }
};

// Empty when the text is JSON that may be built; otherwise why it is not.
static std::string checkedJson(const std::string& text) {
    JsonChecker checker;
    const bool whole = json::sax_parse(text, &checker);
    if (!checker.error.empty()) return checker.error;
    return whole ? std::string() : "not valid JSON: it cannot be read";
}

static std::string described(const json& value) {
    if (value.is_number()) return value.dump();
    if (value.is_null()) return "null";
    if (value.is_boolean()) return value.dump();
    return std::string(value.is_array() || value.is_object() ? "an " : "a ") + value.type_name();
}

// The member `key` of an object, or null when it has none.
static const json* member(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Where the reading of a frame stands, and the first thing found wrong.
struct FrameReader {
    std::string error;
};

static bool refuse(FrameReader& reader, const std::string& where, const std::string& text) {
    if (reader.error.empty()) reader.error = where + ": " + text;
    return false;
}

static bool readWhole(FrameReader& reader, const json& value, const std::string& where, int64_t low, int64_t high,
                      int64_t& number) {
    const bool whole = value.is_number_integer();
    if (whole && value.is_number_unsigned())
        number = int64_t(std::min<uint64_t>(value.get<uint64_t>(), uint64_t(high) + 1));
    else if (whole)
        number = value.get<int64_t>();
    if (!whole || number < low || number > high)
        return refuse(reader, where,
                      "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                          ", found " + described(value));
    return true;
}

// An optional whole number of a frame: `number` keeps its value when the field is missing.
static bool readField(FrameReader& reader, const json& frame, const char* field, const std::string& where, int64_t low,
                      int64_t high, int64_t& number, bool& present) {
    const json* value = member(frame, field);
    present = value != nullptr;
    return !present || readWhole(reader, *value, where + "." + field, low, high, number);
}

// A plane of the JSON export: width x height whole numbers from 0 to 255.
static bool readPlane(FrameReader& reader, const json& frame, const char* field, const std::string& where,
                      int64_t cells, std::vector<uint8_t>& plane) {
    const std::string place = where + "." + field;
    const json* array = member(frame, field);
    if (array == nullptr)
        return refuse(reader, place, "missing; a frame's cells need both \"screencodes\" and \"colors\"");
    if (!array->is_array()) return refuse(reader, place, "expected an array of numbers, found " + described(*array));
    const json& values = *array;
    if (int64_t(values.size()) != cells)
        return refuse(reader, place,
                      "holds " + std::to_string(values.size()) + " numbers; the frame's width and height need " +
                          std::to_string(cells));
    plane.resize(values.size());
    for (size_t index = 0; index < values.size(); ++index) {
        int64_t value;
        if (!readWhole(reader, values[index], place + "[" + std::to_string(index) + "]", 0, 255, value)) return false;
        plane[index] = uint8_t(value);
    }
    return true;
}

// A project file's rows of {"code", "color"} cells; rows and cells it lacks stay blank.
static bool readRows(FrameReader& reader, const json& rows, const std::string& where, int64_t& width, int64_t& height,
                     bool widthGiven, bool heightGiven, Picture& picture) {
    if (!rows.is_array()) return refuse(reader, where, "expected an array of rows, found " + described(rows));
    int64_t longest = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string rowPlace = where + "[" + std::to_string(row) + "]";
        if (!rows[row].is_array())
            return refuse(reader, rowPlace, "expected a row of cells, found " + described(rows[row]));
        longest = std::max<int64_t>(longest, int64_t(rows[row].size()));
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const json& cell = rows[row][column];
            const std::string place = rowPlace + "[" + std::to_string(column) + "]";
            const json* code = cell.is_object() ? member(cell, "code") : nullptr;
            const json* colour = cell.is_object() ? member(cell, "color") : nullptr;
            if (code == nullptr || colour == nullptr)
                return refuse(reader, place, "expected a cell {\"code\": N, \"color\": N}, found " + described(cell));
            int64_t value;
            if (!readWhole(reader, *code, place + ".code", 0, 255, value) ||
                !readWhole(reader, *colour, place + ".color", 0, 255, value))
                return false;
        }
    }
    if (!widthGiven) width = std::max<int64_t>(longest, 1);
    if (!heightGiven) height = std::max<int64_t>(int64_t(rows.size()), 1);
    const auto cellAt = [&](int32_t column, int32_t row) -> const json* {
        if (size_t(row) >= rows.size() || size_t(column) >= rows[row].size()) return nullptr;
        return &rows[row][column];
    };
    placeFrame(
        picture, width, height,
        [&](int32_t column, int32_t row) {
            return cellAt(column, row) ? member(*cellAt(column, row), "code")->get<uint8_t>() : BlankCode;
        },
        [&](int32_t column, int32_t row) {
            return cellAt(column, row) ? member(*cellAt(column, row), "color")->get<uint8_t>() : BlankColour;
        });
    return true;
}

static void readCharset(FrameReader& reader, const json& frame, const std::string& where, ImportedPicture& result) {
    const json* charset = member(frame, "charset");
    if (charset == nullptr) {
        result.notes.push_back("no charset given; reading the frame in the upper case character set");
        return;
    }
    if (!charset->is_string()) {
        refuse(reader, where + ".charset", "expected \"upper\" or \"lower\", found " + described(*charset));
        return;
    }
    std::string name = charset->get<std::string>();
    for (char& c : name) c = char(std::tolower(uint8_t(c)));
    result.namesCharset = name == "lower" || name == "upper";
    if (name == "lower") result.picture.charset = CharsetLower;
    else if (name != "upper")
        result.notes.push_back("charset \"" + quotedText(charset->get<std::string>()) + "\" is neither upper nor lower; reading the frame in the upper case character set");
}

static void readFrame(FrameReader& reader, const json& frame, const std::string& where, const ConvertOptions& options,
                      ImportedPicture& result) {
    Picture& picture = result.picture;
    if (!frame.is_object()) {
        refuse(reader, where, "expected a frame object, found " + described(frame));
        return;
    }
    int64_t width = GridColumns, height = GridRows, border = picture.border;
    int64_t background = std::max(options.background, 0);
    bool widthGiven, heightGiven, backgroundGiven, borderGiven;
    if (!readField(reader, frame, "width", where, 1, LargestFrameSide, width, widthGiven) ||
        !readField(reader, frame, "height", where, 1, LargestFrameSide, height, heightGiven) ||
        !readField(reader, frame, "backgroundColor", where, 0, 255, background, backgroundGiven) ||
        !readField(reader, frame, "borderColor", where, 0, 255, border, borderGiven))
        return;
    readCharset(reader, frame, where, result);
    if (!reader.error.empty()) return;
    picture.background = uint8_t(background);
    picture.border = c64Colour(uint8_t(border));
    result.borderHeld = borderGiven;
    if (!backgroundGiven)
        result.notes.push_back("no backgroundColor given; the background is " + std::to_string(background));

    if (member(frame, "screencodes") != nullptr || member(frame, "colors") != nullptr) {
        std::vector<uint8_t> codes, colours;
        if (!readPlane(reader, frame, "screencodes", where, width * height, codes) ||
            !readPlane(reader, frame, "colors", where, width * height, colours))
            return;
        placeFrame(
            picture, width, height, [&](int32_t column, int32_t row) { return codes[row * width + column]; },
            [&](int32_t column, int32_t row) { return colours[row * width + column]; });
    } else if (const json* rows = member(frame, "framebuf")) {
        if (!readRows(reader, *rows, where + ".framebuf", width, height, widthGiven, heightGiven, picture))
            return;
    } else {
        refuse(reader, where, "expected \"screencodes\" and \"colors\", or \"framebuf\" rows of cells");
        return;
    }
    const std::string sizeNote = frameSizeNote(width, height);
    if (!sizeNote.empty()) result.notes.push_back(sizeNote);
    result.notes.push_back(borderAndCharsetNote(picture));
}

ImportedPicture importPetmate(const Bytes& file, const ConvertOptions& options) {
    ImportedPicture result{blankPicture(), {}, {}};
    if (int64_t(file.size()) > LargestTextInput) {
        result.error = inputTooLarge(int64_t(file.size()), LargestTextInput);
        return result;
    }
    const std::string text(file.begin(), file.end());
    result.error = checkedJson(text);
    if (!result.error.empty()) return result;
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.error = "not valid JSON: it cannot be read";
        return result;
    }
    const json* found = root.is_object() ? member(root, "framebufs") : nullptr;
    if (found == nullptr) {
        result.error = "expected a JSON object with \"framebufs\", found " +
                       (root.is_object() ? std::string("an object without them") : described(root));
        return result;
    }
    const json& frames = *found;
    if (!frames.is_array()) {
        result.error = "framebufs: expected an array of frames, found " + described(frames);
        return result;
    }
    if (options.frame >= int64_t(frames.size())) {
        result.error = missingFrameError(options.frame, int64_t(frames.size()));
        return result;
    }
    FrameReader reader;
    const std::string where = "framebufs[" + std::to_string(options.frame) + "]";
    readFrame(reader, frames[size_t(options.frame)], where, options, result);
    result.error = reader.error;
    return result;
}

// The output's name without its extension names the frame, as the editor names a frame after its file.
static std::string frameName(const ConvertOptions& options) {
    const std::string& name = options.outputName;
    if (name.empty() || name == "-") return "picture";
    return options.outputExtension.empty() ? name : fileStem(name);
}

// The editor knows sixteen colours: values above 15 are written as the C64 shows them.
Bytes exportPetmateJson(const Picture& picture, const ConvertOptions& options) {
    const std::vector<int32_t> codes(picture.codes.begin(), picture.codes.end());
    std::vector<int32_t> colours;
    for (uint8_t colour : picture.colours) colours.push_back(c64Colour(colour));
    nlohmann::ordered_json frame = {
        {"width", GridColumns},
        {"height", GridRows},
        {"backgroundColor", c64Colour(picture.background)},
        {"borderColor", c64Colour(uint8_t(picture.border))},
        {"charset", picture.charset == CharsetLower ? "lower" : "upper"},
        {"name", frameName(options)},
        {"screencodes", codes},
        {"colors", colours},
    };
    nlohmann::ordered_json document = {{"version", 1}, {"framebufs", nlohmann::ordered_json::array({frame})}};
    // A file name need not be UTF-8; the library's `replace` writes U+FFFD there instead of throwing.
    const std::string text = document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    return Bytes(text.begin(), text.end());
}
