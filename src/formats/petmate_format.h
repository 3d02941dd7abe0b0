// Petmate's JSON export and its own .petmate project files: frames ("framebufs") of screen codes and colours.
#pragma once
#include "formats/picture.h"

// Reads the frame `options.frame` (0 the first) of either kind of file: a frame holds either "screencodes"
// and "colors" (the JSON export) or "framebuf" rows of {"code", "color"} cells (a project file).
ImportedPicture importPetmate(const Bytes& file, const ConvertOptions& options);
// Writes the JSON export's layout with one frame, named after the output file.
Bytes exportPetmateJson(const Picture& picture, const ConvertOptions& options);
