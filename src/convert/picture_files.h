// The two steps of every conversion, shared by tegrel-convert and the editor's Import and Export: a file
// read into a picture, a picture made into the bytes of a file.
#pragma once
#include <string>

#include "convert/format_table.h"

enum FormatUse { ForReading, ForWriting };

// "" when the format can be used that way; otherwise why not, in one line.
std::string formatRefusal(const FileFormat& format, FormatUse use);

// The whole file at `path` ("-": standard input); false, with the reason in `error`, when it cannot be
// read or is larger than `limit` bytes (the format's largest input), which is refused before it is read.
bool readInputFile(const std::string& path, int64_t limit, Bytes& bytes, std::string& error);

// What is written to `path` in `format`: the border and character set the options give replace the
// picture's, and the format learns the output's name and extension.
Bytes pictureFileBytes(Picture picture, const std::string& path, const FileFormat& format, ConvertOptions options);

// What a file written in `format` cannot keep of the picture, in one note for the user; "" when it keeps
// all the picture has. Every picture has a background; it has a border when `borderHeld` or --border
// gives one, and a character set of its own when `charsetHeld` or --charset names one.
std::string unkeptNote(const FileFormat& format, const ConvertOptions& options, bool borderHeld, bool charsetHeld);
