/*
 * Checks whether a format can read or write, loads a whole input from a path or standard input
 * under a byte limit, turns a picture into an output file's bytes, and words what an output format
 * drops. A path is refused from its stat record before it is opened, so a file that is too large
 * or not regular is never read. Every error comes back as a short phrase that is meant to follow
 * the path.
 */
#include "convert/picture_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "file_system/file_access.h"
#include "file_system/file_names.h"
#include "formats/image_format.h"
#include "formats/input_limits.h"

std::string formatRefusal(const FileFormat& format, FormatUse use) {
    const bool reading = use == ForReading;
    // The refusal is empty when the needed entry (importFile for reading, exportFile for writing)
    // is set; otherwise the message names the other direction without testing it.
    if (reading ? format.importFile != nullptr : format.exportFile != nullptr) return "";
    return std::string("the ") + format.name + " format can be " + (reading ? "written, not read" : "read, not written");
}

// Standard input has no size to test ahead of time, so it is read in 64 KiB chunks and refused
// once the gathered bytes pass the limit: with a limit of 100000, the second chunk brings the
// total to 131072 and stops the read.
static bool readStandardInput(Bytes& bytes, int64_t limit, std::string& error) {
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (int64_t(bytes.size()) > limit) {
            // Only the limit is known to have been passed, so the message is built from it with
            // "more than" before it.
            error = "more than " + inputTooLarge(limit, limit);
            return false;
        }
    }
    // fread gives 0 both at the end and on an error; ferror tells them apart, so a failed read is
    // not taken for a short input.
    if (std::ferror(stdin)) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool readInputFile(const std::string& path, int64_t limit, Bytes& bytes, std::string& error) {
    if (path == "-") return readStandardInput(bytes, limit, error);
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        // A missing file gets its own wording; any other errno gives the system's text.
        error = errno == ENOENT ? "no such file" : std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        error = "is a folder, not a file";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "is not a regular file";
        return false;
    }
    // The size is tested before any byte is read, so an oversized file takes no memory.
    if (status.st_size > limit) {
        error = inputTooLarge(status.st_size, limit);
        return false;
    }
    if (!openForReading(path)) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    bytes.resize(size_t(status.st_size));
    const int64_t got = readBlock(bytes.data(), int64_t(bytes.size()));
    closeReading();
    // A count other than the size stat gave means the file shrank, or the read failed, after the
    // checks.
    if (got != int64_t(bytes.size())) {
        error = "cannot be read: it changed or ended while being read";
        return false;
    }
    return true;
}

Bytes pictureFileBytes(Picture picture, const std::string& path, const FileFormat& format, ConvertOptions options) {
    // A negative border or charset in the options means none was given, and the picture's own
    // value stays; both the picture and the options are copies here.
    if (options.border >= 0) picture.border = options.border;
    if (options.charset >= 0) picture.charset = options.charset;
    options.outputName = nameOf(path);
    options.outputExtension = extensionOf(path);
    return format.exportFile(picture, options);
}

std::string unkeptNote(const FileFormat& format, const ConvertOptions& options, bool borderHeld, bool charsetHeld) {
    // A PNG drawn with its border shows the border colour even though the format does not keep it.
    const bool framed = format.exportFile == exportPng && options.withBorder;
    std::vector<std::string> lost;
    if (!(format.keeps & KeepsBackground)) lost.push_back("background colour");
    if ((borderHeld || options.border >= 0) && !(format.keeps & KeepsBorder) && !framed) lost.push_back("border colour");
    if ((charsetHeld || options.charset >= 0) && !(format.keeps & KeepsCharset)) lost.push_back("character set");
    // With all three lost, the note reads "the background colour, the border colour and the
    // character set are not kept: X files have no place for them"; with one, "... is not kept: ...
    // for it".
    if (lost.empty()) return "";
    std::string text = "the " + lost[0];
    for (size_t index = 1; index < lost.size(); ++index)
        text += (index + 1 == lost.size() ? " and the " : ", the ") + lost[index];
    return text + (lost.size() > 1 ? " are" : " is") + " not kept: " + format.label + " files have no place for " +
           (lost.size() > 1 ? "them" : "it");
}
