// A C64 program that shows the picture: the viewer's code followed by the picture's data.
#pragma once
#include "formats/picture.h"

Bytes exportPrg(const Picture& picture, const ConvertOptions& options);
