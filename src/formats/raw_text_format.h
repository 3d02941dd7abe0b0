// The editor's own 2001-byte picture file: 1000 codes, 1000 colours, one background byte.
#pragma once
#include "formats/picture.h"

ImportedPicture importRawText(const Bytes& file, const ConvertOptions& options);
Bytes exportRawText(const Picture& picture, const ConvertOptions& options);
