#include "file/raw_text_file.h"

#include <cstring>

#include "app/menu_bar.h"
#include "model/editor_state.h"
#include "model/history.h"
#include "model/screen_buffer.h"
#include "model/selection.h"
#include "platform/dialogs.h"
#include "file_system/file_access.h"
#include "file_system/path_parts.h"
#include "view/picker_view.h"

std::string lastDirectory;

void resetLastDirectory() {
    lastDirectory = currentDirectory();
    if (lastDirectory.empty() || (lastDirectory.back() != '/' && lastDirectory.back() != '\\')) lastDirectory += '/';
}

void writeRawTextBytes() {
    uint8_t file[RawTextFileSize];
    packPictureFile(screen->codePlane, screen->colourPlane, uint8_t(editor.backgroundColour & 0xFF), file);
    writeBlock(file, RawTextFileSize);
}

bool openPictureFile(const std::string& path) {
    if (!openForReading(path)) {
        showMessage("Readfile", "Error read " + path);
        return false;
    }
    lastDirectory = directoryPart(path);
    return true;
}

void loadScreenFile(const std::string& path) {
    if (fileSize(path) != RawTextFileSize) {
        showMessage("Readfile", "Unkn filesize " + path);
        return;
    }
    if (!openPictureFile(path)) return;
    // Read apart first, so that a file cut short while reading leaves the picture as it was.
    uint8_t file[RawTextFileSize];
    const int64_t got = readBlock(file, RawTextFileSize);
    closeReading();
    if (got != RawTextFileSize) {
        showMessage("Readfile", "Error read " + path);
        return;
    }
    installLoadedPicture(file + FileCodesAt, file + FileColoursAt, file[FileBackgroundAt]);
}

void installLoadedPicture(const uint8_t* codes, const uint8_t* colours, uint8_t background) {
    beginStep();
    recordWholePicture();
    std::memcpy(screen->codePlane, codes, CellCount);
    std::memcpy(screen->colourPlane, colours, CellCount);
    editor.backgroundColour = background;
    endStep();
    dropSelection();
    updateBackgroundMenu();
    renderPickerView();
}
