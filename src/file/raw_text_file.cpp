/*
 * Reads and writes the 2001-byte picture file for the editor. loadScreenFile checks the size,
 * opens the file through openPictureFile, which records its folder for the dialogs, reads every
 * byte apart, and only then builds a document from the shown screen. writeRawTextBytes packs a
 * screen into one block for a write that the caller has already started.
 */
#include "file/raw_text_file.h"

#include "document/screen.h"
#include "file_system/file_access.h"
#include "file_system/path_parts.h"
#include "model/editing_session.h"
#include "platform/dialogs.h"

void resetLastDirectory(EditingSession& session) {
    std::string& directory = session.lastDirectory;
    directory = currentDirectory();
    // When the current directory cannot be read the result is just "/", since an empty string also
    // takes the separator.
    if (directory.empty() || (directory.back() != '/' && directory.back() != '\\')) directory += '/';
}

void writeRawTextBytes(const Screen& screen) {
    uint8_t file[RawTextFileSize];
    // Only the background's low eight bits fit the file's one background byte.
    packPictureFile(screen.codes.data(), screen.colours.data(), uint8_t(screen.background & 0xFF), file);
    writeBlock(file, RawTextFileSize);
}

bool openPictureFile(EditingSession& session, const std::string& path) {
    if (!openForReading(path)) {
        showMessage("Readfile", "Error read " + path);
        return false;
    }
    // The folder is kept only after a successful open, split on either separator, so a path with
    // backslashes also gives its folder.
    session.lastDirectory = directoryPart(path);
    return true;
}

LoadedFile loadScreenFile(EditingSession& session, const std::string& path) {
    LoadedFile result;
    // The size is checked before opening: a missing file or a directory gives a negative size and
    // so is reported here as an unknown size.
    if (fileSize(path) != RawTextFileSize) {
        showMessage("Readfile", "Unkn filesize " + path);
        return result;
    }
    if (!openPictureFile(session, path)) return result;
    // Read apart first, so that a file cut short while reading leaves the picture as it was.
    uint8_t file[RawTextFileSize];
    const int64_t got = readBlock(file, RawTextFileSize);
    // Closing before the count check leaves no file open after a short read as well.
    closeReading();
    if (got != RawTextFileSize) {
        showMessage("Readfile", "Error read " + path);
        return result;
    }
    // The picture takes the file's cells and background; its character set and border stay.
    Screen screen = shownScreen(session);
    uint8_t background = 0;
    unpackPictureFile(file, screen.codes.data(), screen.colours.data(), background);
    screen.background = background;
    result.loaded = true;
    result.document = documentOfScreen(screen);
    return result;
}
