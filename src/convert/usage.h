// What tegrel-convert prints for --help, --version and a usage error.
#pragma once
#include <string>

// "tegrel-convert" and the program's version.
std::string versionText();
std::string usageText();
// The one line that follows a usage error.
extern const char* const UsageHint;
