// The formats tegrel-convert reads and writes, found by name or by a file's extension.
#pragma once
#include <string>

#include "formats/picture.h"

using ImportProcedure = ImportedPicture (*)(const Bytes& file, const ConvertOptions& options);
using ExportProcedure = Bytes (*)(const Picture& picture, const ConvertOptions& options);

// What of a picture besides its cells a format's files hold.
enum KeptProperty : int32_t { KeepsBackground = 1, KeepsBorder = 2, KeepsCharset = 4, KeepsAll = 7 };

struct FileFormat {
    const char* name;           // as --from and --to take it
    const char* extensions;     // space-separated, lower case, without dots
    ImportProcedure importFile;  // null: the format is written only
    ExportProcedure exportFile;  // null: the format is read only
    int64_t largestInput;       // bytes; a larger file is refused before it is read
    const char* label;          // the editor's file dialogs show it as "label (*.ext)"
    int32_t keeps;              // KeptProperty bits the written file holds (a PNG's border: with --with-border)
    const char* description;    // one line for --help
};

extern const FileFormat FileFormats[];
extern const int32_t FileFormatCount;

// Null when no format has this name.
const FileFormat* formatNamed(const std::string& name);
// Null when no format has the path's extension (compared without regard to case).
const FileFormat* formatOfPath(const std::string& path);
// The path's extension in lower case, without the dot; empty when it has none.
std::string extensionOf(const std::string& path);
