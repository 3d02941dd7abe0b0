#include "file/import_export.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "convert/format_table.h"
#include "convert/picture_files.h"
#include "file/raw_text_file.h"
#include "file_system/file_access.h"
#include "file_system/file_names.h"
#include "file_system/path_parts.h"
#include "file_system/readable_text.h"
#include "formats/code_sets.h"
#include "formats/image_format.h"
#include "model/editing_session.h"
#include "platform/dialogs.h"
#include "platform/window.h"

// The formats in the order the dialogs list them: images first, the editor's own file last on import;
// Save writes .rawtext, so Export leaves it to the typed name.
static const char* const ImportOrder[] = {"png", "jpeg", "gif", "bmp", "seq", "c", "json", "petmate", "rawtext"};
static const char* const ExportOrder[] = {"png", "prg", "d64", "asm", "seq", "c", "json"};
constexpr int32_t ExportEntries = int32_t(sizeof ExportOrder / sizeof ExportOrder[0]);
static const char* const AllFilesEntry = "All files (*.*)|*.*";
static const char* const ReadableEntry = "Pictures Tegrel can read";

enum ImportChoiceRow { ChoiceCharacters, ChoiceMeasure, ChoiceBackground };

static std::vector<DialogChoice>& importImageChoices(EditingSession& session) {
    std::vector<DialogChoice>& importChoices = session.importChoices;
    if (!importChoices.empty()) return importChoices;
    // The labels' & marks the key that, with Alt, moves to the list.
    DialogChoice characters{"&Characters:", {}, 0};
    for (int32_t set = 0; set < NamedCodeSetCount; ++set) characters.items.push_back(NamedCodeSets[set].label);
    DialogChoice background{"&Background:", {"Best"}, 0};
    for (int32_t colour = 0; colour < 16; ++colour) background.items.push_back(std::to_string(colour));
    importChoices = {characters, {"&Measure:", {"Perceptual", "RGB"}, 0}, background};
    return importChoices;
}

// The converter's options Import reads a file of `format` with; for images, what the dialog's choices say
// (--codes NAME, --metric, --background).
static ConvertOptions importOptions(EditingSession& session, const FileFormat& format) {
    ConvertOptions options;
    options.charset = shownScreen(session).charset;
    if (format.importFile != importImage) return options;
    const std::vector<DialogChoice>& choices = importImageChoices(session);
    parseCodeList(NamedCodeSets[choices[ChoiceCharacters].chosen].name, options.codes);
    options.metric = choices[ChoiceMeasure].chosen == 1 ? MetricRgb : MetricPerceptual;
    options.background = choices[ChoiceBackground].chosen - 1;
    return options;
}

// "Assembler source (*.asm *.s)|*.asm;*.s|"
static std::string filterEntry(const std::string& label, const std::vector<std::string>& extensions) {
    std::string shown, patterns;
    for (const std::string& extension : extensions) {
        if (!shown.empty()) {
            shown += ' ';
            patterns += ';';
        }
        shown.append("*.").append(extension);
        patterns.append("*.").append(extension);
    }
    return std::string(label).append(" (").append(shown).append(")|").append(patterns).append("|");
}

static std::vector<std::string> extensionsOf(const char* name) {
    std::istringstream words(formatNamed(name)->extensions);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

static std::string filterEntry(const char* name) { return filterEntry(formatNamed(name)->label, extensionsOf(name)); }

// Every kind at once comes first, so that no file Import reads is hidden when the dialog opens; names
// written in capitals (PHOTO.JPG) are listed too.
std::string importFilter() {
    std::vector<std::string> lower, upper;
    for (const char* name : ImportOrder)
        for (const std::string& extension : extensionsOf(name)) {
            lower.push_back(extension);
            upper.push_back(extension);
            std::transform(extension.begin(), extension.end(), upper.back().begin(), ::toupper);
        }
    lower.insert(lower.end(), upper.begin(), upper.end());
    std::string filter = filterEntry(ReadableEntry, lower);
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

ImportedPicture readImportFile(EditingSession& session, const std::string& path) {
    ImportedPicture imported{blankPicture(), {}, {}};
    const FileFormat* format = formatOfPath(path);
    imported.error =
        format == nullptr ? "cannot tell the format from its extension" : formatRefusal(*format, ForReading);
    Bytes file;
    if (!imported.error.empty() || !readInputFile(path, format->largestInput, file, imported.error)) return imported;
    const ConvertOptions options = importOptions(session, *format);
    // An image's conversion can take a good part of a second.
    showBusyPointer(true);
    imported = format->importFile(file, options);
    showBusyPointer(false);
    return imported;
}

LoadedFile importPictureFile(EditingSession& session, const std::string& path) {
    ImportedPicture imported = readImportFile(session, path);
    if (fileSize(path) >= 0) session.lastDirectory = directoryPart(path);
    if (!imported.error.empty()) {
        reportFailure("Import", path, imported.error);
        return {};
    }
    // The picture takes the file's cells and background; the border and a set the file does not name stay.
    Screen screen = shownScreen(session);
    screen.codes = std::move(imported.picture.codes);
    screen.colours = std::move(imported.picture.colours);
    screen.background = imported.picture.background;
    if (imported.namesCharset) screen.charset = imported.picture.charset;
    return {true, documentOfScreen(std::move(screen)), imported.namesCharset, true};
}

LoadedFile importCommand(EditingSession& session) {
    const std::string path =
        openFileDialog("Import picture", session.lastDirectory, importFilter(), importImageChoices(session));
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
    std::string typed, path;
    const FileFormat* format = nullptr;
    // No to "Overwrite?" brings the dialog back with the name still typed, to choose another.
    for (bool asking = true; asking;) {
        typed = saveFileDialog("Export picture", typed.empty() ? session.lastDirectory : directoryPart(typed), exportFilter(),
                               &entry, nameOf(typed), entry);
        if (typed.empty()) return;
        path = typed;
        // The typed extension chooses the format, as in tegrel-convert; a name without one takes the filter's.
        format = formatOfPath(path);
        if (format == nullptr && entry >= 0 && entry < ExportEntries) {
            format = formatNamed(ExportOrder[entry]);
            path.append(".").append(firstExtension(*format));
        }
        const std::string refusal = format == nullptr
                                        ? "cannot tell the format from its extension; add one or choose a format"
                                        : formatRefusal(*format, ForWriting);
        if (!refusal.empty()) return reportFailure("Export", path, refusal);
        asking = fileSize(path) >= 0 && !askYesNo("File exists", nameOf(path) + " already exists.\nOverwrite?");
    }

    ConvertOptions options;
    options.charset = shownScreen(session).charset;
    const Bytes bytes = pictureFileBytes(editedPicture(shownScreen(session)), path, *format, options);
    if (bytes.empty() || !createForWriting(path)) return reportFailure("Export", path, "cannot be written");
    session.lastDirectory = directoryPart(path);
    writeBlock(bytes.data(), int64_t(bytes.size()));
    // The earlier file is replaced only once every byte is on disk; a failure leaves it as it was.
    if (!finishWriting()) return reportFailure("Export", path, "cannot be written");
    const std::string unkept = unkeptNote(*format, options, false, true);
    if (!unkept.empty()) showMessage("Export", path + ": " + unkept);
}
