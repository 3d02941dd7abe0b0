#include "formats/input_limits.h"

std::string inputTooLarge(int64_t size, int64_t limit) {
    if (limit >= LargestInput) return std::to_string(size) + " bytes, too large for a picture";
    return std::to_string(size) + " bytes; files of this format are read up to " + std::to_string(limit >> 20) +
           " MB (" + std::to_string(limit) + " bytes)";
}
