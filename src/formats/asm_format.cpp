#include "formats/asm_format.h"

#include <cstdio>

#include "formats/viewer_data.h"
#include "formats/viewer_program.h"

namespace {

// What differs between the three assemblers; the viewer's source keeps to what they share.
struct AsmDialect {
    const char* name;
    const char* byteDirective;
    const char* wordDirective;
    const char* includeDirective;
    const char* assembleCommand;  // followed by the program's name, then the source file's
};
const AsmDialect AsmDialects[] = {
    // name      byte      word      include      assemble
    {"acme",   "!byte", "!word", "!source", "acme -f cbm -o"},
    {"64tass", ".byte", ".word", ".include", "64tass -o"},
    {"ca65",   ".byte", ".word", ".include", "cl65 -t none -o"},
};
static_assert(sizeof AsmDialects / sizeof AsmDialects[0] == SyntaxCa65 + 1, "one row for each syntax");

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// One line of viewer.asm in the chosen syntax: its directives renamed; ca65 writes the load address
// itself and places the code with .org.
std::string codeLine(const std::string& line, AsmSyntax syntax) {
    const AsmDialect& dialect = AsmDialects[syntax];
    const size_t origin = line.find("* = ");
    if (origin != std::string::npos && syntax == SyntaxCa65) {
        const std::string indent = line.substr(0, origin), address = line.substr(origin + 4);
        return indent + ".word " + address + "    ; load address\n" + indent + ".org " + address;
    }
    return replaced(replaced(line, "!byte", dialect.byteDirective), "!word", dialect.wordDirective);
}

std::string hexByte(uint8_t value) {
    char text[4];
    std::snprintf(text, sizeof text, "$%02x", value);
    return text;
}

std::string dataLines(const Picture& picture, AsmSyntax syntax) {
    std::string text;
    for (const ViewerDataBlock& block : viewerData(picture)) {
        text += std::string("; ") + block.comment + "\n" + block.label + ":\n";
        const int32_t perLine = block.bytes.size() == size_t(CellCount) ? GridColumns : 1;
        for (size_t at = 0; at < block.bytes.size(); at += perLine) {
            text += std::string("        ") + AsmDialects[syntax].byteDirective + " ";
            for (int32_t column = 0; column < perLine; ++column) {
                if (column) text += ',';
                text += hexByte(block.bytes[at + column]);
            }
            if (perLine > 1) text += "    ; row " + std::to_string(at / perLine);
            text += "\n";
        }
    }
    return text;
}

std::string layoutComment(const Picture& picture) {
    std::string text;
    for (const ViewerDataBlock& block : viewerData(picture))
        text += std::string(";   ") + block.label + " (" + std::to_string(block.bytes.size()) +
                (block.bytes.size() == 1 ? " byte): " : " bytes): ") + block.comment + "\n";
    return text;
}

}  // namespace

AsmSyntax asmSyntaxFor(const ConvertOptions& options) {
    if (options.syntax >= 0) return AsmSyntax(options.syntax);
    return options.outputExtension == "s" ? SyntaxCa65 : SyntaxAcme;
}

Bytes exportAsm(const Picture& picture, const ConvertOptions& options) {
    const AsmSyntax syntax = asmSyntaxFor(options);
    const AsmDialect& dialect = AsmDialects[syntax];
    const std::string name = options.outputName.empty() || options.outputName == "-"
                                 ? std::string("picture.") + (syntax == SyntaxCa65 ? "s" : "asm")
                                 : options.outputName;
    std::string text;
    if (options.dataOnly) {
        text += "; A Commodore 64 text-mode picture's data for " + std::string(dialect.name) +
                ", written by tegrel-convert, to include in a program of your own:\n";
        text += ";     " + std::string(dialect.includeDirective) + " \"" + name + "\"\n";
        text += "; The labelled data, in this order:\n" + layoutComment(picture);
        text += "; Copy screen_codes to $0400 and colours to $d800, store the three single bytes in their registers.\n\n";
        text += dataLines(picture, syntax);
        return Bytes(text.begin(), text.end());
    }
    const std::string program = fileStem(name) + ".prg";
    // Whole, however long the names: the comment is the command to run.
    const std::string command = std::string(dialect.assembleCommand) + " " + program + " " + name;
    text += "; A Commodore 64 text-mode picture as a program that shows it, for " + std::string(dialect.name) +
            ", written by tegrel-convert.\n";
    text += "; Assemble:  " + command + "\n";
    text += "; then LOAD and RUN " + program + " on a C64.\n";
    text += "; Layout: load address $0801, a BASIC line \"10 SYS2061\", the code that shows the picture and stays\n";
    text += "; in an endless loop with interrupts masked, then the picture's labelled data, in this order:\n";
    text += layoutComment(picture) + "\n";
    for (int32_t index = 0; index < ViewerCodeLineCount; ++index) text += codeLine(ViewerCodeLines[index], syntax) + "\n";
    text += '\n';
    text += dataLines(picture, syntax);
    return Bytes(text.begin(), text.end());
}
