#include "file/import_export.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/menu_commands.h"
#include "convert/format_table.h"
#include "convert/picture_files.h"
#include "file/raw_text_file.h"
#include "file_system/file_access.h"
#include "file_system/file_names.h"
#include "file_system/path_parts.h"
#include "file_system/readable_text.h"
#include "formats/code_sets.h"
#include "formats/image_format.h"
#include "model/editor_state.h"
#include "model/screen_buffer.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "view/screen_view.h"

// The formats in the order the dialogs list them: images first, the editor's own file last on import;
// Save writes .rawtext, so Export leaves it to the typed name.
static const char* const ImportOrder[] = {"png", "jpeg", "gif", "bmp", "seq", "c", "json", "petmate", "rawtext"};
static const char* const ExportOrder[] = {"png", "prg", "d64", "asm", "seq", "c", "json"};
constexpr int32_t ExportEntries = int32_t(sizeof ExportOrder / sizeof ExportOrder[0]);
static const char* const AllFilesEntry = "All files (*.*)|*.*";
static const char* const ReadableEntry = "Pictures Tegrel can read";

enum ImportChoiceRow { ChoiceCharacters, ChoiceMeasure, ChoiceBackground };
std::vector<DialogChoice> importChoices;

static std::vector<DialogChoice>& importImageChoices() {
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
static ConvertOptions importOptions(const FileFormat& format) {
    ConvertOptions options;
    options.charset = editor.charset;
    if (format.importFile != importImage) return options;
    const std::vector<DialogChoice>& choices = importImageChoices();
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

ImportedPicture readImportFile(const std::string& path) {
    ImportedPicture imported{blankPicture(), {}, {}};
    const FileFormat* format = formatOfPath(path);
    imported.error =
        format == nullptr ? "cannot tell the format from its extension" : formatRefusal(*format, ForReading);
    Bytes file;
    if (!imported.error.empty() || !readInputFile(path, format->largestInput, file, imported.error)) return imported;
    const ConvertOptions options = importOptions(*format);
    // An image's conversion can take a good part of a second.
    showBusyPointer(true);
    imported = format->importFile(file, options);
    showBusyPointer(false);
    return imported;
}

void importPictureFile(const std::string& path) {
    const ImportedPicture imported = readImportFile(path);
    if (fileSize(path) >= 0) lastDirectory = directoryPart(path);
    if (!imported.error.empty()) return reportFailure("Import", path, imported.error);
    const Picture& picture = imported.picture;
    installLoadedPicture(picture.codes, picture.colours, picture.background);
    if (imported.namesCharset)
        chooseCharset(picture.charset);
    else
        renderScreenView();
}

void importCommand() {
    const std::string path = openFileDialog("Import picture", lastDirectory, importFilter(), importImageChoices());
    if (!path.empty()) importPictureFile(path);
}

void loadOrImportFile(const std::string& path) {
    // Several dropped names, joined by line feeds, stay one name for the picture-file load to refuse.
    const FileFormat* format = path.find('\n') == std::string::npos ? formatOfPath(path) : nullptr;
    if (format != nullptr && format->importFile != nullptr && std::strcmp(format->name, "rawtext") != 0)
        importPictureFile(path);
    else
        loadScreenFile(path);
}

// The picture as the converter reads it from the picture file Save would write.
static Picture editedPicture() {
    Bytes file(pictureImage(), pictureImage() + PictureImageBytes);
    file.push_back(uint8_t(editor.backgroundColour & 0xFF));
    return formatNamed("rawtext")->importFile(file, ConvertOptions{}).picture;
}

static std::string firstExtension(const FileFormat& format) {
    std::string extension;
    std::istringstream(format.extensions) >> extension;
    return extension;
}

void exportCommand() {
    int32_t entry = 0;
    std::string typed, path;
    const FileFormat* format = nullptr;
    // No to "Overwrite?" brings the dialog back with the name still typed, to choose another.
    for (bool asking = true; asking;) {
        typed = saveFileDialog("Export picture", typed.empty() ? lastDirectory : directoryPart(typed), exportFilter(),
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
    options.charset = editor.charset;
    const Bytes bytes = pictureFileBytes(editedPicture(), path, *format, options);
    if (bytes.empty() || !createForWriting(path)) return reportFailure("Export", path, "cannot be written");
    lastDirectory = directoryPart(path);
    writeBlock(bytes.data(), int64_t(bytes.size()));
    // The earlier file is replaced only once every byte is on disk; a failure leaves it as it was.
    if (!finishWriting()) return reportFailure("Export", path, "cannot be written");
    const std::string unkept = unkeptNote(*format, options, false, true);
    if (!unkept.empty()) showMessage("Export", path + ": " + unkept);
}
