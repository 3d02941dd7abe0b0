// tegrel-convert's command line, read into the conversion it asks for.
#pragma once
#include <string>
#include <vector>

#include "formats/picture.h"

struct ConvertRequest {
    ConvertOptions options;
    std::string from;       // --from: a format name, empty for "by extension"
    std::string to;         // --to
    std::string directory;  // -d: where a batch writes
    std::vector<std::string> operands;
    std::vector<std::string> given;  // the long options given, as typed without their dashes
    bool help = false;
    bool version = false;
    std::string usageError;  // empty when the command line is well formed
};

ConvertRequest parseConvertCommandLine(int argc, char** argv);
