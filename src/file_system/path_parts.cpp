/*
 * Splits on the last separator and keeps it, so the folder and the name together give back the
 * path.
 */
#include "file_system/path_parts.h"

std::string directoryPart(const std::string& path, std::string_view separators) {
    const size_t separator = path.find_last_of(separators);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}
