// What tegrel-convert prints for --help, --version and a usage error.
#pragma once
#include <string>

extern const char* const ConvertVersionText;
std::string usageText();
// The one line that follows a usage error.
extern const char* const UsageHint;
