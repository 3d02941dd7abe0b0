// The largest inputs the readers take: a larger one is refused before anything is built from it.
#pragma once
#include <cstdint>
#include <string>

// JSON, .c source and SEQ streams: a real Petmate project of 25 screens is 1.2 MB.
constexpr int64_t LargestTextInput = 16 << 20;
// Images: a camera's photograph.
constexpr int64_t LargestImagePixels = 50'000'000;
// An image of more pixels than this is scaled down while it is decoded, to what fitting needs.
constexpr int64_t WholeImagePixels = 16'000'000;

// "N bytes, more than the 16 MB (16777216 bytes) a KIND may have": the error for an input too large.
std::string textInputTooLarge(int64_t size, const char* kind);
