#include "file/import_export.h"

#include <cstring>
#include <sstream>

#include "convert/format_table.h"
#include "convert/picture_files.h"
#include "file/raw_text_file.h"
#include "file_system/file_access.h"
#include "file_system/path_parts.h"
#include "file_system/readable_text.h"
#include "model/editing_session.h"
#include "platform/dialogs.h"
#include "platform/window.h"

// The formats in the order the dialogs list them: images first, the editor's own file last on import;
// Save writes .rawtext, so Export leaves it to the typed name.
static const char* const ImportOrder[] = {"png", "jpeg", "gif", "bmp", "seq", "c", "json", "petmate", "rawtext"};
static const char* const ExportOrder[] = {"png", "prg", "d64", "asm", "seq", "c", "json"};
constexpr int32_t ExportEntries = int32_t(sizeof ExportOrder / sizeof ExportOrder[0]);
static const char* const AllFilesEntry = "All files (*.*)|*.*";

// "Assembler source (*.asm *.s)|*.asm;*.s|"
static std::string filterEntry(const char* name) {
    const FileFormat& format = *formatNamed(name);
    std::istringstream words(format.extensions);
    std::string shown, patterns;
    for (std::string extension; words >> extension;) {
        if (!shown.empty()) {
            shown += ' ';
            patterns += ';';
        }
        shown.append("*.").append(extension);
        patterns.append("*.").append(extension);
    }
    return std::string(format.label).append(" (").append(shown).append(")|").append(patterns).append("|");
}

std::string importFilter() {
    std::string filter;
    for (const char* name : ImportOrder) filter += filterEntry(name);
    return filter + AllFilesEntry;
}

std::string exportFilter() {
    std::string filter;
    for (const char* name : ExportOrder) filter += filterEntry(name);
    return filter + AllFilesEntry;
}

// The converter's reasons, after the path; content quoted from a file is shown as the converter shows it.
static void reportFailure(const char* caption, const std::string& path, const std::string& reason) {
    showMessage(caption, path + ": " + readableLine(reason));
}

static LoadedFile refuseImport(const std::string& path, const std::string& reason) {
    reportFailure("Import", path, reason);
    return {};
}

LoadedFile importPictureFile(EditingSession& session, const std::string& path) {
    const FileFormat* format = formatOfPath(path);
    const std::string refusal =
        format == nullptr ? "cannot tell the format from its extension" : formatRefusal(*format, ForReading);
    if (!refusal.empty()) return refuseImport(path, refusal);
    Bytes file;
    std::string error;
    if (!readInputFile(path, format->largestInput, file, error)) return refuseImport(path, error);
    session.lastDirectory = directoryPart(path);
    ConvertOptions options;
    options.charset = shownScreen(session).charset;
    // An image's conversion can take a good part of a second.
    showBusyPointer(true);
    ImportedPicture imported = format->importFile(file, options);
    showBusyPointer(false);
    if (!imported.error.empty()) return refuseImport(path, imported.error);
    // The picture takes the file's cells and background; the border and a set the file does not name stay.
    Screen screen = shownScreen(session);
    screen.codes = std::move(imported.picture.codes);
    screen.colours = std::move(imported.picture.colours);
    screen.background = imported.picture.background;
    if (imported.namesCharset) screen.charset = imported.picture.charset;
    return {true, documentOfScreen(std::move(screen)), imported.namesCharset, true};
}

LoadedFile importCommand(EditingSession& session) {
    const std::string path = openFileDialog("Import picture", session.lastDirectory, importFilter());
    return path.empty() ? LoadedFile() : importPictureFile(session, path);
}

LoadedFile loadOrImportFile(EditingSession& session, const std::string& path) {
    // Several dropped names, joined by line feeds, stay one name for the picture-file load to refuse.
    const FileFormat* format = path.find('\n') == std::string::npos ? formatOfPath(path) : nullptr;
    if (format != nullptr && format->importFile != nullptr && std::strcmp(format->name, "rawtext") != 0)
        return importPictureFile(session, path);
    return loadScreenFile(session, path);
}

// The picture as the converter reads it from the picture file Save would write.
static Picture editedPicture(const Screen& screen) {
    Bytes file(screen.codes);
    file.insert(file.end(), screen.colours.begin(), screen.colours.end());
    file.push_back(uint8_t(screen.background & 0xFF));
    return formatNamed("rawtext")->importFile(file, ConvertOptions{}).picture;
}

static std::string firstExtension(const FileFormat& format) {
    std::string extension;
    std::istringstream(format.extensions) >> extension;
    return extension;
}

void exportCommand(EditingSession& session) {
    int32_t entry = 0;
    std::string path = saveFileDialog("Export picture", session.lastDirectory, exportFilter(), &entry);
    if (path.empty()) return;
    // The typed extension chooses the format, as in tegrel-convert; a name without one takes the filter's.
    const FileFormat* format = formatOfPath(path);
    if (format == nullptr && entry >= 0 && entry < ExportEntries) {
        format = formatNamed(ExportOrder[entry]);
        path.append(".").append(firstExtension(*format));
    }
    const std::string refusal = format == nullptr ? "cannot tell the format from its extension; add one or choose a format"
                                                  : formatRefusal(*format, ForWriting);
    if (!refusal.empty()) return reportFailure("Export", path, refusal);
    if (fileSize(path) >= 0 && !askYesNo("File exists", "Overwrite?")) return;

    ConvertOptions options;
    options.charset = shownScreen(session).charset;
    const Bytes bytes = pictureFileBytes(editedPicture(shownScreen(session)), path, *format, options);
    if (bytes.empty() || !createForWriting(path)) return reportFailure("Export", path, "cannot be written");
    session.lastDirectory = directoryPart(path);
    writeBlock(bytes.data(), int64_t(bytes.size()));
    // The earlier file is replaced only once every byte is on disk; a failure leaves it as it was.
    if (!finishWriting()) reportFailure("Export", path, "cannot be written");
}
