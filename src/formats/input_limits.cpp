#include "formats/input_limits.h"

std::string textInputTooLarge(int64_t size, const char* kind) {
    return std::to_string(size) + " bytes, more than the " + std::to_string(LargestTextInput >> 20) + " MB (" +
           std::to_string(LargestTextInput) + " bytes) " + kind + " may have";
}
