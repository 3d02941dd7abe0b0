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

// Any input: no picture format comes near this.
constexpr int64_t LargestInput = 256 << 20;

// The error for an input larger than `limit` bytes.
std::string inputTooLarge(int64_t size, int64_t limit);
