// Damage an image decoder would pass over: a file cut short or broken inside, which the toolkit's GIF and BMP
// readers decode anyway, guessing the missing part. Plain C++ over the file's bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Why the GIF or BMP file is damaged, in a few words; "" when it is whole or of another format.
std::string imageDamage(const std::vector<uint8_t>& file);
