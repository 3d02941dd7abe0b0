// The 2001-byte picture file: 1000 screen codes, 1000 colours, one background byte, no header.
#pragma once
#include <cstdint>
#include <cstring>

#include "c64/grid.h"

constexpr int64_t RawTextFileSize = 2001;
constexpr int32_t FileCodesAt = 0;
constexpr int32_t FileColoursAt = CellCount;
constexpr int32_t FileBackgroundAt = PictureImageBytes;

inline void packPictureFile(const uint8_t* codes, const uint8_t* colours, uint8_t background, uint8_t* file) {
    std::memcpy(file + FileCodesAt, codes, CellCount);
    std::memcpy(file + FileColoursAt, colours, CellCount);
    file[FileBackgroundAt] = background;
}

inline void unpackPictureFile(const uint8_t* file, uint8_t* codes, uint8_t* colours, uint8_t& background) {
    std::memcpy(codes, file + FileCodesAt, CellCount);
    std::memcpy(colours, file + FileColoursAt, CellCount);
    background = file[FileBackgroundAt];
}
