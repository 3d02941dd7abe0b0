#include "file_system/readable_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

std::string readableText(const std::string& bytes) {
    // The C library's decoder checks the sequences: converting to UTF-32 stops at the first byte that
    // starts no valid one (stray continuation bytes, overlong forms, surrogates, values above
    // U+10FFFF, cut-off sequences). What it accepted is copied over as it was.
    iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
    if (decoder == iconv_t(-1)) return bytes;
    std::string text;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char scratch[1024];
    while (inLeft > 0) {
        const char* start = in;
        char* out = scratch;
        size_t outLeft = sizeof scratch;
        const size_t result = iconv(decoder, &in, &inLeft, &out, &outLeft);
        text.append(start, size_t(in - start));
        if (result != size_t(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: the byte at `in` starts no valid sequence.
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(static_cast<unsigned char>(*in)));
        text += escape;
        ++in;
        --inLeft;
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(decoder);
    return text;
}
