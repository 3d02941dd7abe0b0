#include "platform/readable_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

std::string readableText(const std::string& bytes) {
    // The C library's UTF-8 decoder stops at the first byte that does not belong to a valid sequence
    // (stray continuation bytes, overlong forms, surrogates, values above U+10FFFF, cut-off sequences).
    iconv_t decoder = iconv_open("UTF-8", "UTF-8");
    if (decoder == iconv_t(-1)) return bytes;
    std::string text;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(decoder, &in, &inLeft, &out, &outLeft);
        text.append(buffer, size_t(out - buffer));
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
