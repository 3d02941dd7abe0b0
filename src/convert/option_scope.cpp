#include "convert/option_scope.h"

#include <algorithm>

const OptionScope OptionScopes[] = {
    // option         reading  formats
    {"frame",         true,    "c json petmate"},
    {"colour",        true,    "seq"},
    {"color",         true,    "seq"},
    {"background",    true,    "seq png jpeg gif bmp"},
    {"metric",        true,    "png jpeg gif bmp"},
    {"codes",         true,    "png jpeg gif bmp"},
    {"terminal",      true,    "seq"},
    {"no-scroll",     true,    "seq"},
    {"scale",         false,   "png"},
    {"with-border",   false,   "png"},
    {"thumbnail",     false,   "png"},
    {"syntax",        false,   "asm"},
    {"data-only",     false,   "asm"},
};
const int32_t OptionScopeCount = int32_t(sizeof OptionScopes / sizeof OptionScopes[0]);

std::string inapplicableOption(const std::vector<std::string>& given, const FileFormat& from, const FileFormat& to) {
    for (const std::string& option : given)
        for (const OptionScope& scope : OptionScopes) {
            if (option != scope.option) continue;
            const FileFormat& side = scope.onReading ? from : to;
            const std::string formats = std::string(" ") + scope.formats + " ";
            if (formats.find(std::string(" ") + side.name + " ") == std::string::npos)
                return "--" + option + " does not apply to " + (scope.onReading ? "reading " : "writing ") + side.name;
        }
    return {};
}
