#include "formats/marq_c_format.h"

#include <cctype>
#include <sstream>

#include "formats/frame_choice.h"
#include "formats/input_limits.h"
#include "file_system/readable_text.h"

// A frame holds its border and background before the two planes.
constexpr int64_t FrameHeadValues = 2;

// Where the reading of the file stands, and what it has found so far.
struct CSourceReader {
    const Bytes& text;
    size_t at;
    int32_t line;
    std::string error;
    std::string meta;  // the META comment's words after "META:", when one was found
    int32_t metaLine;
};

// A frame as the file holds it; the values are kept only for the frame asked for.
struct CFrame {
    std::string name;
    int64_t valueCount;
    int32_t endLine;
    std::vector<uint8_t> values;
};

static bool atEnd(const CSourceReader& reader) { return reader.at >= reader.text.size(); }
static char peek(const CSourceReader& reader, size_t ahead = 0) {
    return reader.at + ahead < reader.text.size() ? char(reader.text[reader.at + ahead]) : '\0';
}
static bool isWordStart(char c) { return std::isalpha(uint8_t(c)) || c == '_'; }
static bool isWordPart(char c) { return std::isalnum(uint8_t(c)) || c == '_'; }

// What stands at the reading point, for a message: a word or number, or a single other character.
static std::string found(const CSourceReader& reader) {
    if (atEnd(reader)) return "the end of the file";
    const char first = peek(reader);
    std::string text(1, first);
    if (isWordPart(first) || first == '-' || first == '#')
        for (size_t index = reader.at + 1; index < reader.text.size() && text.size() < 16; ++index) {
            if (!isWordPart(char(reader.text[index]))) break;
            text += char(reader.text[index]);
        }
    return std::string("'").append(quotedText(text)).append("'");
}

static bool fail(CSourceReader& reader, const std::string& text) {
    if (reader.error.empty()) reader.error = "line " + std::to_string(reader.line) + ": " + text;
    return false;
}

static void keepMeta(CSourceReader& reader, std::string comment) {
    const size_t start = comment.find_first_not_of(" \t");
    if (start == std::string::npos || comment.compare(start, 5, "META:") != 0 || !reader.meta.empty()) return;
    reader.meta = comment.substr(start + 5);
    reader.metaLine = reader.line;
}

// Passes over spaces, line breaks and comments, noting a META comment on the way.
static bool skipSpace(CSourceReader& reader) {
    while (!atEnd(reader)) {
        const char c = peek(reader);
        if (c == '\n') {
            ++reader.line;
            ++reader.at;
        } else if (std::isspace(uint8_t(c))) {
            ++reader.at;
        } else if (c == '/' && peek(reader, 1) == '/') {
            const size_t start = reader.at + 2;
            while (!atEnd(reader) && peek(reader) != '\n') ++reader.at;
            keepMeta(reader, std::string(reader.text.begin() + start, reader.text.begin() + reader.at));
        } else if (c == '/' && peek(reader, 1) == '*') {
            const int32_t openedOn = reader.line;
            reader.at += 2;
            while (!atEnd(reader) && !(peek(reader) == '*' && peek(reader, 1) == '/')) {
                if (peek(reader) == '\n') ++reader.line;
                ++reader.at;
            }
            if (atEnd(reader)) {
                reader.line = openedOn;
                return fail(reader, "a comment opened here is not closed");
            }
            reader.at += 2;
        } else {
            return true;
        }
    }
    return true;
}

static bool expectCharacter(CSourceReader& reader, char wanted, const std::string& what) {
    if (!skipSpace(reader)) return false;
    if (peek(reader) != wanted) return fail(reader, "expected " + what + ", found " + found(reader));
    ++reader.at;
    return true;
}

// A decimal number or a hexadecimal one after 0x; the editor writes no octal, so leading zeros are decimal.
static bool readNumber(CSourceReader& reader, int64_t& value) {
    const bool hex = peek(reader) == '0' && (peek(reader, 1) == 'x' || peek(reader, 1) == 'X');
    const size_t start = reader.at + (hex ? 2 : 0);
    size_t end = start;
    value = 0;
    for (; end < reader.text.size(); ++end) {
        const char c = char(reader.text[end]);
        const int digit = std::isdigit(uint8_t(c))                 ? c - '0'
                          : hex && std::isxdigit(uint8_t(c))       ? std::tolower(uint8_t(c)) - 'a' + 10
                                                                   : -1;
        if (digit < 0) break;
        value = std::min<int64_t>(value * (hex ? 16 : 10) + digit, 1 << 30);
    }
    if (end == start || (end < reader.text.size() && isWordPart(char(reader.text[end]))))
        return fail(reader, "expected a number, found " + found(reader));
    if (value > 255) return fail(reader, "expected a number from 0 to 255, found " + found(reader));
    reader.at = end;
    return true;
}

// `unsigned char frame0000[]={`: any words, the last the frame's name, then an optional size.
static bool readFrameHead(CSourceReader& reader, std::string& name) {
    if (!isWordStart(peek(reader)))
        return fail(reader, "expected a frame such as 'unsigned char frame0000[]={', found " + found(reader));
    while (isWordStart(peek(reader))) {
        name.clear();
        while (isWordPart(peek(reader))) name += char(reader.text[reader.at++]);
        if (!skipSpace(reader)) return false;
    }
    if (!expectCharacter(reader, '[', "'[' after '" + quotedText(name) + "'") || !skipSpace(reader)) return false;
    while (isWordPart(peek(reader))) ++reader.at;  // a declared size is only read past
    return expectCharacter(reader, ']', "']'") && expectCharacter(reader, '=', "'='") &&
           expectCharacter(reader, '{', "'{'");
}

static bool endsInside(CSourceReader& reader, const CFrame& frame, int32_t openedOn) {
    reader.line = openedOn;
    return fail(reader, quotedText(frame.name) + ", begun on this line, is not closed by '}' before the file ends");
}

// The comma-separated values up to the closing brace; a comma before the brace is allowed, as in C.
static bool readFrameValues(CSourceReader& reader, CFrame& frame, bool keep) {
    const int32_t openedOn = reader.line;
    for (;;) {
        if (!skipSpace(reader)) return false;
        if (atEnd(reader)) return endsInside(reader, frame, openedOn);
        if (peek(reader) == '}') break;
        int64_t value;
        if (!readNumber(reader, value)) return false;
        if (keep) frame.values.push_back(uint8_t(value));
        ++frame.valueCount;
        if (!skipSpace(reader)) return false;
        if (atEnd(reader)) return endsInside(reader, frame, openedOn);
        if (peek(reader) == '}') break;
        if (peek(reader) != ',') return fail(reader, "expected ',' or '}' after a number, found " + found(reader));
        ++reader.at;
    }
    frame.endLine = reader.line;
    ++reader.at;
    if (!skipSpace(reader)) return false;
    if (peek(reader) == ';') ++reader.at;
    return true;
}

// "40 25 C64 upper": the frames' size, the machine and the character set.
struct CMeta {
    int64_t width = GridColumns;
    int64_t height = GridRows;
    std::string machine = "C64";
    std::string charset = "upper";
    bool charsetNamed = false;
};

static bool readMeta(CSourceReader& reader, CMeta& meta, std::vector<std::string>& notes) {
    if (reader.meta.empty()) {
        notes.push_back("no '// META:' line; reading 40 x 25 frames in the upper case character set");
        return true;
    }
    std::istringstream words(reader.meta);
    if (!(words >> meta.width >> meta.height) || meta.width < 1 || meta.height < 1 || meta.width > LargestFrameSide ||
        meta.height > LargestFrameSide) {
        reader.line = reader.metaLine;
        return fail(reader, "expected '// META: WIDTH HEIGHT MACHINE CHARSET' with sizes from 1 to " +
                                std::to_string(LargestFrameSide) + ", found '// META:" + quotedText(reader.meta) + "'");
    }
    meta.charsetNamed = bool(words >> meta.machine >> meta.charset);
    for (char& c : meta.charset) c = char(std::tolower(uint8_t(c)));
    std::string machine = meta.machine;
    for (char& c : machine) c = char(std::toupper(uint8_t(c)));
    if (machine != "C64") notes.push_back("made for the " + quotedText(meta.machine) + "; read as a C64 picture");
    return true;
}

ImportedPicture importMarqC(const Bytes& file, const ConvertOptions& options) {
    ImportedPicture result{blankPicture(), {}, {}};
    if (int64_t(file.size()) > LargestTextInput) {
        result.error = inputTooLarge(int64_t(file.size()), LargestTextInput);
        return result;
    }
    // Editors on some systems begin a text file with the UTF-8 byte order mark.
    const bool marked = file.size() >= 3 && file[0] == 0xef && file[1] == 0xbb && file[2] == 0xbf;
    CSourceReader reader{file, marked ? 3u : 0u, 1, {}, {}, 0};
    int64_t frameCount = 0;  // only the frame asked for is kept
    CFrame wanted{};
    while (skipSpace(reader) && !atEnd(reader)) {
        CFrame frame{};
        const bool keep = frameCount == options.frame;
        if (!readFrameHead(reader, frame.name) || !readFrameValues(reader, frame, keep)) break;
        if (keep) wanted = frame;
        ++frameCount;
    }
    CMeta meta;
    if (reader.error.empty()) readMeta(reader, meta, result.notes);
    if (!reader.error.empty()) {
        result.error = reader.error;
        return result;
    }
    if (options.frame >= frameCount) {
        result.error = frameCount == 0 ? "no frame found; a frame begins 'unsigned char frame0000[]={'"
                                       : missingFrameError(options.frame, frameCount);
        return result;
    }
    const int64_t cells = meta.width * meta.height;
    if (wanted.valueCount != FrameHeadValues + 2 * cells) {
        result.error = "line " + std::to_string(wanted.endLine) + ": " + quotedText(wanted.name) + " holds " +
                       std::to_string(wanted.valueCount) + " numbers; a " + std::to_string(meta.width) + " x " +
                       std::to_string(meta.height) + " frame has " + std::to_string(FrameHeadValues + 2 * cells) +
                       " (border, background, the screen codes, the colours)";
        return result;
    }
    Picture& picture = result.picture;
    picture.border = c64Colour(wanted.values[0]);
    result.borderHeld = true;
    picture.background = wanted.values[1];
    const uint8_t* codes = wanted.values.data() + FrameHeadValues;
    const uint8_t* colours = codes + cells;
    placeFrame(
        picture, meta.width, meta.height, [&](int32_t column, int32_t row) { return codes[row * meta.width + column]; },
        [&](int32_t column, int32_t row) { return colours[row * meta.width + column]; });
    const std::string sizeNote = frameSizeNote(meta.width, meta.height);
    if (!sizeNote.empty()) result.notes.push_back(sizeNote);
    result.namesCharset = meta.charsetNamed && (meta.charset == "lower" || meta.charset == "upper");
    if (meta.charset == "lower") picture.charset = CharsetLower;
    else if (meta.charset != "upper")
        result.notes.push_back("character set '" + quotedText(meta.charset) + "' is neither upper nor lower; reading it as upper");
    result.notes.push_back(borderAndCharsetNote(picture));
    return result;
}

static void appendRow(std::string& text, const uint8_t* values, bool last) {
    for (int32_t column = 0; column < GridColumns; ++column) {
        text += std::to_string(values[column]);
        if (column + 1 < GridColumns || !last) text += ',';
    }
    text += '\n';
}

// One row of the grid to a line, as the editor writes its frames; the editor knows sixteen colours.
Bytes exportMarqC(const Picture& picture, const ConvertOptions&) {
    std::string text = "unsigned char frame0000[]={// border,bg,chars,colors\n";
    text += std::to_string(c64Colour(uint8_t(picture.border))) + ",";
    text += std::to_string(c64Colour(picture.background)) + ",\n";
    for (int32_t row = 0; row < GridRows; ++row) appendRow(text, picture.codes.data() + row * GridColumns, false);
    uint8_t colours[CellCount];
    for (int32_t index = 0; index < CellCount; ++index) colours[index] = uint8_t(c64Colour(picture.colours[index]));
    for (int32_t row = 0; row < GridRows; ++row) appendRow(text, colours + row * GridColumns, row + 1 == GridRows);
    text += "};\n";
    text += std::string("// META: 40 25 C64 ") + (picture.charset == CharsetLower ? "lower" : "upper") + "\n";
    return Bytes(text.begin(), text.end());
}
