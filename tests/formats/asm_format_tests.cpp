// Assembler source, assembled by the real acme, 64tass and ca65, must give the .prg export byte for byte.
#include <gtest/gtest.h>

#include "formats/asm_format.h"
#include "formats/prg_format.h"
#include "formats/viewer_data.h"
#include "support/c64_test_pictures.h"
#include "support/prg_run_check.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

namespace {

struct Assembler {
    const char* name;
    AsmSyntax syntax;
    const char* extension;
    std::vector<std::string> command;  // then the output's and the source's names
    std::string includeLine;           // %s: the included file
    std::string originLine;
    std::string wordDirective;
};

const Assembler Assemblers[] = {
    {"acme", SyntaxAcme, "asm", {"acme", "-f", "cbm", "-o"}, "!source \"%s\"", "* = $c000", "!word"},
    {"64tass", Syntax64tass, "asm", {"64tass", "-q", "-o"}, ".include \"%s\"", "* = $c000", ".word"},
    {"ca65", SyntaxCa65, "s", {"cl65", "-t", "none", "-o"}, ".include \"%s\"", ".word $c000\n.org $c000", ".word"},
};

// Assembles `source` in `folder`; the program's bytes, or a failure naming the assembler's complaint.
Bytes assemble(const Assembler& assembler, const TempFolder& folder, const std::string& source) {
    std::vector<std::string> command = assembler.command;
    command.push_back("out.prg");
    command.push_back(source);
    const ProcessResult result = runProcess(command, {}, folder.path);
    EXPECT_EQ(result.status, 0) << assembler.name << ": " << result.errors;
    EXPECT_EQ(result.errors.find("arning"), std::string::npos) << assembler.name << ": " << result.errors;
    return folder.read("out.prg");
}

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

struct AsmCase {
    Assembler assembler;
    NamedPicture picture;
};

void PrintTo(const Assembler& assembler, std::ostream* stream) { *stream << assembler.name; }
void PrintTo(const AsmCase& param, std::ostream* stream) { *stream << param.assembler.name << " " << param.picture.name; }

std::vector<AsmCase> asmCases() {
    std::vector<AsmCase> cases;
    const std::vector<NamedPicture> pictures = c64TestPictures();
    for (const Assembler& assembler : Assemblers)
        for (size_t index : {0, 1, 4}) cases.push_back({assembler, pictures[index]});
    return cases;
}

}  // namespace

class AsmProgram : public testing::TestWithParam<AsmCase> {};

TEST_P(AsmProgram, AssemblesToThePrgExportAndShowsThePicture) {
    const AsmCase& param = GetParam();
    TempFolder folder;
    const std::string source = std::string("picture.") + param.assembler.extension;
    ConvertOptions options;
    options.syntax = param.assembler.syntax;
    options.outputName = source;
    folder.write(source, exportAsm(param.picture.picture, options));
    const Bytes program = assemble(param.assembler, folder, source);
    EXPECT_EQ(program, exportPrg(param.picture.picture, {}));
    expectProgramShows(program, param.picture.picture);
}

INSTANTIATE_TEST_SUITE_P(SyntaxesAndPictures, AsmProgram, testing::ValuesIn(asmCases()),
                         [](const testing::TestParamInfo<AsmCase>& info) {
                             return std::string(info.param.assembler.name == std::string("64tass") ? "Tass64"
                                                                                                    : info.param.assembler.name) +
                                    "_" + info.param.picture.name;
                         });

class AsmDataOnly : public testing::TestWithParam<Assembler> {};

// Included from a small program of the user's, the data assemble in order and their labels resolve.
TEST_P(AsmDataOnly, IncludesIntoAnotherProgram) {
    const Assembler& assembler = GetParam();
    const Picture picture = c64TestPictures()[0].picture;
    TempFolder folder;
    const std::string data = std::string("data.") + assembler.extension;
    ConvertOptions options;
    options.syntax = assembler.syntax;
    options.dataOnly = true;
    options.outputName = data;
    const Bytes exported = exportAsm(picture, options);
    EXPECT_EQ(text(exported).find("sei"), std::string::npos) << "no code in the data";
    folder.write(data, exported);
    char include[64];
    std::snprintf(include, sizeof include, assembler.includeLine.c_str(), data.c_str());
    const std::string main = std::string("main.") + assembler.extension;
    folder.write(main, assembler.originLine + "\n" + include + "\n        " + assembler.wordDirective +
                           " border, background, charset, screen_codes, colours\n");
    const Bytes program = assemble(assembler, folder, main);

    Bytes expected = {0x00, 0xC0};
    std::vector<int32_t> addresses;
    for (const ViewerDataBlock& block : viewerData(picture)) {
        addresses.push_back(0xC000 + int32_t(expected.size()) - 2);
        expected.insert(expected.end(), block.bytes.begin(), block.bytes.end());
    }
    for (int32_t address : addresses) expected.insert(expected.end(), {uint8_t(address), uint8_t(address >> 8)});
    EXPECT_EQ(program, expected);
}

INSTANTIATE_TEST_SUITE_P(Syntaxes, AsmDataOnly, testing::ValuesIn(Assemblers),
                         [](const testing::TestParamInfo<Assembler>& info) {
                             return info.param.name == std::string("64tass") ? std::string("Tass64") : info.param.name;
                         });

TEST(AsmFormat, ReadableRowsLabelsAndAHowToComment) {
    ConvertOptions options;
    options.outputName = "sunset.asm";
    const std::string source = text(exportAsm(c64TestPictures()[0].picture, options));
    EXPECT_EQ(source.rfind("; A Commodore 64 text-mode picture", 0), 0u);
    EXPECT_NE(source.find("; Assemble:  acme -f cbm -o sunset.prg sunset.asm\n"), std::string::npos);
    for (const char* label : {"\nborder:\n", "\nbackground:\n", "\ncharset:\n", "\nscreen_codes:\n", "\ncolours:\n"})
        EXPECT_NE(source.find(label), std::string::npos) << label;
    // Each screen row is one line of 40 values, for the codes and again for the colours.
    int32_t rowLines = 0;
    for (size_t at = source.find("; row "); at != std::string::npos; at = source.find("; row ", at + 1)) {
        const size_t start = source.rfind('\n', at) + 1;
        const std::string line = source.substr(start, at - start);
        EXPECT_EQ(std::count(line.begin(), line.end(), '$'), 40) << line;
        ++rowLines;
    }
    EXPECT_EQ(rowLines, 2 * GridRows);
}

TEST(AsmFormat, TheAssembleCommandIsWholeForNamesOfAnyLength) {
    ConvertOptions options;
    // Longer than a file name may be, so that no buffer of any size for a name can hold the command.
    const std::string stem(600, 'p');
    options.outputName = stem + ".asm";
    options.syntax = SyntaxCa65;
    const std::string source = text(exportAsm(c64TestPictures()[0].picture, options));
    EXPECT_NE(source.find("; Assemble:  cl65 -t none -o " + stem + ".prg " + stem + ".asm\n"), std::string::npos);
}

TEST(AsmFormat, SyntaxFollowsTheOptionElseTheExtension) {
    ConvertOptions options;
    options.outputExtension = "s";
    EXPECT_EQ(asmSyntaxFor(options), SyntaxCa65);
    options.outputExtension = "asm";
    EXPECT_EQ(asmSyntaxFor(options), SyntaxAcme);
    options.outputExtension = "";
    EXPECT_EQ(asmSyntaxFor(options), SyntaxAcme);
    options.outputExtension = "s";
    options.syntax = Syntax64tass;
    EXPECT_EQ(asmSyntaxFor(options), Syntax64tass);
}
