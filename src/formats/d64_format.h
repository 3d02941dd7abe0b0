// A 1541 disk image (.d64, 35 tracks) holding the viewer program as its only file.
#pragma once
#include <string>

#include "formats/picture.h"

constexpr int32_t D64ImageSize = 174848;

// The file and disk name for an output file's name: its stem in upper case, as PETSCII, at most 16
// characters; characters a C64 file name cannot hold become '-'.
std::string diskFileName(const std::string& outputName);

Bytes exportD64(const Picture& picture, const ConvertOptions& options);
