// Marq's PETSCII editor's C source: frames of border, background, screen codes and colours, then a META line.
#pragma once
#include "formats/picture.h"

// Reads the frame `options.frame` (0 the first); notes say its border and character set.
ImportedPicture importMarqC(const Bytes& file, const ConvertOptions& options);
// Writes one frame, frame0000, with the picture's border and character set.
Bytes exportMarqC(const Picture& picture, const ConvertOptions& options);
