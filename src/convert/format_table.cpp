#include "convert/format_table.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "file_system/file_names.h"
#include "formats/asm_format.h"
#include "formats/d64_format.h"
#include "formats/image_format.h"
#include "formats/input_limits.h"
#include "formats/marq_c_format.h"
#include "formats/petmate_format.h"
#include "formats/prg_format.h"
#include "formats/raw_text_format.h"
#include "formats/seq_format.h"

const FileFormat FileFormats[] = {
    // name     extensions  import         export             largest input     label                      keeps                           description
    {"rawtext", "rawtext",  importRawText, exportRawText,     LargestInput,     "Raw Text",                KeepsBackground,                "the editor's 2001-byte picture file"},
    {"prg",     "prg",      nullptr,       exportPrg,         LargestInput,     "C64 program",             KeepsAll,                       "a C64 program that shows the picture"},
    {"d64",     "d64",      nullptr,       exportD64,         LargestInput,     "1541 disk image",         KeepsAll,                       "a 1541 disk image holding that program"},
    {"asm",     "asm s",    nullptr,       exportAsm,         LargestInput,     "Assembler source",        KeepsAll,                       "that program as source for acme, 64tass or ca65"},
    {"seq",     "seq",      importSeq,     exportSeq,         LargestTextInput, "SEQ stream",              KeepsCharset,                   "a PETSCII stream that draws the picture, for BBSes"},
    {"c",       "c",        importMarqC,   exportMarqC,       LargestTextInput, "Marq's PETSCII C source", KeepsAll,                       "Marq's PETSCII editor's C source of frames"},
    {"json",    "json",     importPetmate, exportPetmateJson, LargestTextInput, "Petmate JSON",            KeepsAll,                       "Petmate's JSON export of frames"},
    {"petmate", "petmate",  importPetmate, nullptr,           LargestTextInput, "Petmate project",         0,                              "a Petmate project file"},
    {"png",     "png",      importImage,   exportPng,         LargestInput,     "PNG image",               KeepsBackground | KeepsCharset, "an image as the C64 shows the picture; read: any image, converted"},
    {"jpeg",    "jpg jpeg", importImage,   nullptr,           LargestInput,     "JPEG image",              0,                              "a JPEG image, converted to the closest picture"},
    {"gif",     "gif",      importImage,   nullptr,           LargestInput,     "GIF image",               0,                              "a GIF image, converted to the closest picture"},
    {"bmp",     "bmp",      importImage,   nullptr,           LargestInput,     "BMP image",               0,                              "a BMP image, converted to the closest picture"},
};
const int32_t FileFormatCount = int32_t(sizeof FileFormats / sizeof FileFormats[0]);

static std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

static bool hasExtension(const FileFormat& format, const std::string& extension) {
    std::istringstream words(format.extensions);
    for (std::string word; words >> word;)
        if (word == extension) return true;
    return false;
}

// A format answers to its name and to each of its extensions ("--to s", "--from jpg").
const FileFormat* formatNamed(const std::string& name) {
    const std::string wanted = lowerCase(name);
    for (const FileFormat& format : FileFormats)
        if (wanted == format.name || hasExtension(format, wanted)) return &format;
    return nullptr;
}

std::string extensionOf(const std::string& path) {
    const std::string name = nameOf(path);
    const std::string stem = fileStem(name);
    return stem.size() == name.size() ? std::string() : lowerCase(name.substr(stem.size() + 1));
}

const FileFormat* formatOfPath(const std::string& path) {
    const std::string extension = extensionOf(path);
    if (extension.empty()) return nullptr;
    for (const FileFormat& format : FileFormats)
        if (hasExtension(format, extension)) return &format;
    return nullptr;
}
