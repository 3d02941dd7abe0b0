// The screen codes an image conversion may draw with: lists of numbers and ranges, and the named sets.
#pragma once
#include <bitset>
#include <cstdint>
#include <string>

struct NamedCodeSet {
    const char* name;   // as --codes takes it
    const char* label;  // as the editor's Import dialog shows it
    const char* codes;  // the list it stands for
};
extern const NamedCodeSet NamedCodeSets[];
extern const int32_t NamedCodeSetCount;

// A list of items separated by commas, each a screen code (0..255), a range of them ("64-127") or the name
// of a set ("graphics,48-57"); false when it is not one.
bool parseCodeList(const std::string& text, std::bitset<256>& codes);
