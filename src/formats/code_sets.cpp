#include "formats/code_sets.h"

#include <algorithm>

// In the lower-case set codes 65..90 and 193..218 are capital letters: "graphics" holds none in upper case.
// Blocks: the two spaces, the half blocks (97 left, 98 lower), the quarter blocks (108, 123, 124, 126, 127),
// the checkerboards (92, 102, 104), and the reverse of each.
const NamedCodeSet NamedCodeSets[] = {
    {"all", "All characters", "0-255"},
    {"graphics", "Graphics only: no letters or digits", "32,64-127,160,192-255"},
    {"blocks", "Blocks and lines", "32,92,96-98,102,104,108,123,124,126,127,160,220,224-226,230,232,236,251,252,254,255"},
};
const int32_t NamedCodeSetCount = int32_t(sizeof NamedCodeSets / sizeof NamedCodeSets[0]);

bool parseCodeList(const std::string& text, std::bitset<256>& codes) {
    codes.reset();
    size_t at = 0;
    auto number = [&](int32_t& value) {
        const size_t start = at;
        value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && value <= 255) value = 10 * value + (text[at++] - '0');
        return at > start && value <= 255;
    };
    while (at < text.size()) {
        const size_t end = std::min(text.find(',', at), text.size());
        const NamedCodeSet* named = nullptr;
        for (const NamedCodeSet& set : NamedCodeSets)
            if (text.compare(at, end - at, set.name) == 0) named = &set;
        if (named != nullptr) {
            std::bitset<256> set;
            parseCodeList(named->codes, set);
            codes |= set;
            at = end;
        } else {
            int32_t first, last;
            if (!number(first)) return false;
            last = first;
            if (at < text.size() && text[at] == '-' && (++at, !number(last) || last < first)) return false;
            for (int32_t code = first; code <= last; ++code) codes[size_t(code)] = true;
        }
        if (at < text.size() && (text[at] != ',' || ++at == text.size())) return false;
    }
    return true;
}
