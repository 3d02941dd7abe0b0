// Options that act on reading or on writing some formats only: given for any other, they are a usage error.
#pragma once
#include <string>
#include <vector>

#include "convert/format_table.h"

struct OptionScope {
    const char* option;   // as typed, without the dashes
    bool onReading;       // true: acts on the input's format; false: on the output's
    const char* formats;  // the format names it acts on, space-separated
};

extern const OptionScope OptionScopes[];
extern const int32_t OptionScopeCount;

// The usage error for the first of `given` that does not act on reading `from` or writing `to`; empty
// when each does.
std::string inapplicableOption(const std::vector<std::string>& given, const FileFormat& from, const FileFormat& to);
