#include "file_system/readable_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

static void appendEscape(std::string& text, unsigned char byte) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(byte));
    text += escape;
}

// Valid UTF-8 appended as it is, or with its control characters escaped.
static void appendValid(std::string& text, const char* start, size_t size, bool escapeControls) {
    if (!escapeControls) {
        text.append(start, size);
        return;
    }
    for (size_t index = 0; index < size; ++index) {
        const auto byte = static_cast<unsigned char>(start[index]);
        const bool c1 = byte == 0xC2 && index + 1 < size && static_cast<unsigned char>(start[index + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F) {
            appendEscape(text, byte);
        } else if (c1) {
            appendEscape(text, byte);
            appendEscape(text, static_cast<unsigned char>(start[++index]));
        } else {
            text += start[index];
        }
    }
}

static std::string shownText(const std::string& bytes, bool escapeControls) {
    // The C library's decoder checks the sequences: converting to UTF-32 stops at the first byte that
    // starts no valid one (stray continuation bytes, overlong forms, surrogates, values above
    // U+10FFFF, cut-off sequences). What it accepted is copied over as it was.
    iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
    if (decoder == iconv_t(-1)) {
        std::string text;
        for (const char byte : bytes) appendEscape(text, static_cast<unsigned char>(byte));
        return escapeControls ? text : bytes;
    }
    std::string text;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char scratch[1024];
    while (inLeft > 0) {
        const char* start = in;
        char* out = scratch;
        size_t outLeft = sizeof scratch;
        const size_t result = iconv(decoder, &in, &inLeft, &out, &outLeft);
        appendValid(text, start, size_t(in - start), escapeControls);
        if (result != size_t(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: the byte at `in` starts no valid sequence.
        appendEscape(text, static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(decoder);
    return text;
}

std::string readableText(const std::string& bytes) { return shownText(bytes, false); }

std::string readableLine(const std::string& bytes) { return shownText(bytes, true); }

std::string quotedText(const std::string& bytes) {
    // A character takes at most four bytes: more than this many can only lengthen a quote that is cut.
    const size_t enough = 4 * QuoteLimit + 1;
    const std::string shown = shownText(bytes.substr(0, enough), true);
    size_t characters = 0, at = 0;
    for (; at < shown.size(); ++at)
        if ((static_cast<unsigned char>(shown[at]) & 0xC0) != 0x80 && ++characters > QuoteLimit) break;
    if (at == shown.size() && bytes.size() <= enough) return shown;
    // An escape is not cut in two: one that would be is left out whole.
    const size_t escape = shown.rfind("\\x", at - 1);
    if (escape != std::string::npos && escape + 4 > at && escape + 4 <= shown.size()) at = escape;
    return shown.substr(0, at) + "\xE2\x80\xA6";  // …
}
