#include "convert/conversion.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/format_table.h"
#include "convert/option_scope.h"
#include "convert/picture_files.h"
#include "convert/usage.h"
#include "file_system/file_access.h"
#include "file_system/file_names.h"
#include "file_system/path_parts.h"
#include "file_system/readable_text.h"
#include "file_system/same_file.h"
#include "formats/image_format.h"
#include "formats/input_limits.h"

enum FileRole { InputFile, OutputFile };

// A path as a message shows it: "-" is standard input or output, any other name is quoted.
static std::string shownPath(const std::string& path, FileRole role) {
    if (path == "-") return role == InputFile ? "standard input" : "standard output";
    return quotedText(path);
}

static void report(const std::string& file, const std::string& text, FileRole role = InputFile) {
    std::fprintf(stderr, "tegrel-convert: %s: %s\n", shownPath(file, role).c_str(), readableLine(text).c_str());
}

static int usageError(const std::string& text) {
    std::fprintf(stderr, "tegrel-convert: %s\n%s\n", readableLine(text).c_str(), UsageHint);
    return 2;
}

static bool writeOutput(const std::string& path, const Bytes& bytes) {
    if (path == "-") {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
        return std::fflush(stdout) == 0 && written;
    }
    // The same safe writing as the editor's Save: an existing file is replaced only by a complete new one.
    if (!createForWriting(path)) return false;
    writeBlock(bytes.data(), int64_t(bytes.size()));
    return finishWriting();
}

// Standard input and output are no files of the command line's.
static bool sameNamedFile(const std::string& first, const std::string& second) {
    return first != "-" && second != "-" && sameFile(first, second);
}

static bool convertFile(const std::string& input, const FileFormat& from, const std::string& output,
                        const FileFormat& to, const ConvertOptions& options) {
    Bytes file;
    std::string error;
    if (!readInputFile(input, from.largestInput, file, error)) {
        report(input, error);
        return false;
    }
    if (sameNamedFile(input, output)) {
        report(output, "is the input file; choose another output name", OutputFile);
        return false;
    }
    ImportedPicture imported = from.importFile(file, options);
    if (!imported.error.empty()) {
        report(input, imported.error);
        return false;
    }
    for (const std::string& note : imported.notes) report(input, note);

    const Picture& picture = imported.picture;
    if (options.withBorder && options.border < 0 && !imported.borderHeld && to.exportFile == exportPng)
        report(input, "holds no border colour; --with-border draws the border in colour " + std::to_string(picture.border) +
                          " (--border N chooses another)");
    const Bytes written = pictureFileBytes(picture, output, to, options);
    // Every format's output has bytes: none means its writer could not make it.
    if (written.empty()) {
        report(output, std::string("the picture cannot be written as ") + to.name);
        return false;
    }
    if (!writeOutput(output, written)) {
        report(output, std::string("cannot be written: ") + std::strerror(errno), OutputFile);
        return false;
    }
    const std::string unkept = unkeptNote(to, options, imported.borderHeld, imported.namesCharset);
    if (!unkept.empty()) report(output, unkept, OutputFile);
    return true;
}

// The format --from or --to names, else the one of the path's extension; null with `error` set when there
// is none, or when it cannot be used that way.
static const FileFormat* chosenFormat(FormatUse use, const std::string& named, const std::string& path,
                                      std::string& error) {
    const bool reading = use == ForReading;
    const FileFormat* format = named.empty() ? formatOfPath(path) : formatNamed(named);
    if (format == nullptr)
        error = !named.empty() ? "unknown format '" + quotedText(named) + "'"
                : path == "-"  ? std::string(reading ? "reading standard input needs --from FORMAT"
                                                     : "writing standard output needs --to FORMAT")
                               : "cannot tell the format of '" + path + "' from its extension; name it with " +
                                    (reading ? "--from" : "--to");
    else
        error = formatRefusal(*format, use);
    return error.empty() ? format : nullptr;
}

// A batch writes each input to the same name with the extension --to named, or the format's first one.
static std::string batchOutput(const std::string& input, const std::string& directory, const FileFormat& to,
                               const std::string& named) {
    std::string folder = directoryPart(input, SystemSeparators);
    if (!directory.empty()) folder = directory.back() == '/' ? directory : directory + '/';
    const std::string stem = fileStem(nameOf(input));
    const std::string extensions = std::string(" ") + to.extensions + " ";
    std::string chosen = extensionOf("." + named);
    if (extensions.find(" " + chosen + " ") == std::string::npos) chosen = extensions.substr(1, extensions.find(' ', 1) - 1);
    return folder + stem + "." + chosen;
}

// Before anything is written, a batch whose output would be one of its inputs, or which would write two
// inputs to one output, is refused with one line naming both.
static bool batchIsSafe(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs) {
    for (size_t index = 0; index < outputs.size(); ++index) {
        for (size_t input = 0; input < inputs.size(); ++input) {
            if (!sameNamedFile(outputs[index], inputs[input])) continue;
            if (input == index) report(outputs[index], "is the input file; choose another output name", OutputFile);
            else
                std::fprintf(stderr, "tegrel-convert: %s would be written to %s, another input of this batch; nothing was converted\n",
                             shownPath(inputs[index], InputFile).c_str(), shownPath(outputs[index], OutputFile).c_str());
            return false;
        }
        for (size_t earlier = 0; earlier < index; ++earlier) {
            if (!sameNamedFile(outputs[index], outputs[earlier])) continue;
            std::fprintf(stderr, "tegrel-convert: %s and %s would both be written to %s; nothing was converted\n",
                         shownPath(inputs[earlier], InputFile).c_str(), shownPath(inputs[index], InputFile).c_str(),
                         shownPath(outputs[index], OutputFile).c_str());
            return false;
        }
    }
    return true;
}

int runConversion(const ConvertRequest& request) {
    if (!request.usageError.empty()) return usageError(request.usageError);
    if (request.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (request.version) {
        std::printf("%s\n", versionText().c_str());
        return 0;
    }
    const std::vector<std::string>& operands = request.operands;
    if (operands.empty()) return usageError("no input file given");
    const bool batch = !request.directory.empty() || operands.size() > 2 || (operands.size() == 1 && !request.to.empty());
    if (!batch && operands.size() != 2) return usageError("an output file is needed after the input");
    if (batch && request.to.empty()) return usageError("converting several files needs --to FORMAT");

    std::string error;
    // A thumbnail is a PNG, whatever name a file manager gives it.
    const bool thumbnail = request.options.thumbnail > 0;
    if (thumbnail && !request.to.empty() && formatNamed(request.to) != formatNamed("png"))
        return usageError("--thumbnail writes PNG images; --to names another format");
    if (!batch) {
        const FileFormat* from = chosenFormat(ForReading, request.from, operands[0], error);
        const FileFormat* to =
            error.empty() ? chosenFormat(ForWriting, thumbnail ? "png" : request.to, operands[1], error) : nullptr;
        if (error.empty()) error = inapplicableOption(request.given, *from, *to);
        if (!error.empty()) return usageError(error);
        return convertFile(operands[0], *from, operands[1], *to, request.options) ? 0 : 1;
    }

    const FileFormat* to = chosenFormat(ForWriting, request.to, "", error);
    std::vector<const FileFormat*> from;
    for (const std::string& input : operands) {
        if (input == "-" && error.empty()) error = "a batch cannot read standard input; give file names";
        if (error.empty()) from.push_back(chosenFormat(ForReading, request.from, input, error));
        if (error.empty() && to != nullptr) error = inapplicableOption(request.given, *from.back(), *to);
    }
    if (!error.empty()) return usageError(error);
    struct stat status;
    if (!request.directory.empty() && (stat(request.directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
        report(request.directory, "no such folder");
        return 1;
    }
    std::vector<std::string> outputs;
    for (const std::string& input : operands) outputs.push_back(batchOutput(input, request.directory, *to, request.to));
    if (!batchIsSafe(operands, outputs)) return 1;
    int exitStatus = 0;
    for (size_t index = 0; index < operands.size(); ++index)
        if (!convertFile(operands[index], *from[index], outputs[index], *to, request.options)) exitStatus = 1;
    return exitStatus;
}
