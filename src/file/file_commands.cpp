#include "file/file_commands.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "file/raw_text_file.h"
#include "file_system/file_access.h"
#include "file_system/path_parts.h"
#include "model/editing_session.h"
#include "platform/dialogs.h"

const char* const DialogFilter = "Raw Text (*.rawtext)|*.rawtext|All files (*.*)|*.*";

LoadedFile openCommand(EditingSession& session) {
    const std::string path = openFileDialog("Please choose file to load", session.lastDirectory, DialogFilter);
    if (path.empty()) return {};
    LoadedFile loaded = loadScreenFile(session, path);

    // Read once more without the size test: a shorter file replaces only its leading bytes.
    if (!openPictureFile(session, path)) return loaded;
    Screen screen = loaded.loaded ? loaded.document.screens[0] : shownScreen(session);
    readBlock(screen.codes.data(), CellCount);
    // A file that ends within the codes leaves the colours as they are.
    readBlock(screen.colours.data(), CellCount);
    screen.background = readByte();
    closeReading();
    return {true, documentOfScreen(screen), false, true, loaded.loaded};
}

// Entry 0 asks for the extension; the test looks at seven characters, so "picrawtext" passes too.
static std::string withExtension(const std::string& path) {
    std::string ending = path.size() > 7 ? path.substr(path.size() - 7) : path;
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ending == "rawtext" ? path : path + ".rawtext";
}

void saveCommand(EditingSession& session) {
    int32_t entry = 0;
    std::string path = saveFileDialog("Please choose file to save", session.lastDirectory, DialogFilter, &entry);
    if (path.empty()) return;
    if (entry == 0) path = withExtension(path);
    if (fileSize(path) >= 0 && !askYesNo("File exists", "Overwrite?")) return;
    writeScreenFile(session, shownScreen(session), path);
}

void writeScreenFile(EditingSession& session, const Screen& screen, const std::string& path) {
    if (!createForWriting(path)) {
        showMessage("Writefile", "Error write " + path);
        return;
    }
    session.lastDirectory = directoryPart(path);
    writeRawTextBytes(screen);
    // The earlier file is replaced only once every byte is on disk; a failure leaves it as it was.
    if (!finishWriting()) showMessage("Writefile", "Error write " + path);
}
