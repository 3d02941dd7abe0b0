// SEQ: a PETSCII stream that draws the picture when printed through the C64's screen editor.
#pragma once
#include "formats/picture.h"

// Whether any pixel of the cell's glyph shows the cell's colour rather than the background.
bool glyphShowsForeground(uint8_t code, int32_t charset);

Bytes exportSeq(const Picture& picture, const ConvertOptions& options);
ImportedPicture importSeq(const Bytes& file, const ConvertOptions& options);
