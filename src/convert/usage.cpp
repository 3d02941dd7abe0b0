/*
 * Builds what tegrel-convert prints: the version line, the hint after a usage error, and the help
 * text. The help's format list is generated from the format table, so each row's name, extensions
 * and read/write direction follow the table. Fixed paragraphs on usage, on how images and SEQ
 * streams are read, and on the options surround that list.
 */
#include "convert/usage.h"

#include "convert/format_table.h"
#include "program_version.h"

const char* const UsageHint = "Try 'tegrel-convert --help' for more information.";

// The version comes from ProgramVersion, after the program's name and a space.
std::string versionText() { return std::string("tegrel-convert ") + ProgramVersion; }

// The two usage forms: a single conversion, and a batch with --to in which each output takes its
// input's name.
static const char* const UsageHead =
    "Usage: tegrel-convert [OPTIONS] INPUT OUTPUT\n"
    "       tegrel-convert --to FORMAT [-d DIR] INPUT...\n"
    "Converts Commodore 64 text-mode pictures between the editor's .rawtext files and other formats.\n"
    "The formats follow from the file extensions (in any case); --from and --to name them instead,\n"
    "and then '-' stands for standard input or output. With --to and one INPUT, or more than two, or -d,\n"
    "each INPUT is written to the same name with the new extension, beside it or in DIR.\n";

static const char* const ImagesText =
    "Images are read as any picture they show: an exact multiple of 320x200 pixels, or of 384x272 with\n"
    "the border, is reduced by averaging blocks (the border cut away); any other size is scaled to fit\n"
    "320x200 with its aspect ratio kept, centred on black. Every cell then gets the glyph of --charset and\n"
    "the colour, and the picture the background, that give the least error (--metric): the best\n"
    "conversion there is. An image written by tegrel-convert gives its picture back.\n"
    "SEQ streams are read as the C64's own print routine shows them; --terminal and --no-scroll read\n"
    "them as terminal programs and editors do, and a note says when a stream looks made for one.\n";

static const char* const OptionsText =
    "Options:\n"
    "  --from FORMAT         read INPUT as FORMAT (its name or one of its extensions)\n"
    "  --to FORMAT           write FORMAT\n"
    "  -d, --directory DIR   write a batch's outputs into DIR\n"
    "  --charset upper|lower the character set a C64 shows the picture in (default upper, or\n"
    "                        the one the input selects: a SEQ stream, a .c or Petmate frame)\n"
    "  --border N            the border colour, 0..15 (default 14, or the one a .c or Petmate\n"
    "                        frame or a bordered image holds)\n"
    "  --background N        the background colour, 0..15, for imports that do not hold one;\n"
    "                        image imports keep it instead of choosing the best\n"
    "  --colour N            the cursor colour a SEQ stream starts with, 0..15 (default 14)\n"
    "  --syntax acme|64tass|ca65  the assembler of .asm and .s output (default acme for .asm, ca65 for .s)\n"
    "  --data-only           assembler output: only the labelled data\n"
    "  --scale N             PNG output: each picture pixel as an N x N square, 1..8 (default 1)\n"
    "  --with-border         PNG output: the visible border around the picture\n"
    "  --thumbnail SIZE      write a PNG at most SIZE x SIZE pixels, 16..4096, whatever OUTPUT's\n"
    "                        extension: the picture on its background, for a file manager\n"
    "  --frame N             imports of several frames: the frame to read, from 0 (default 0)\n"
    "  --metric perceptual|rgb  image imports: the error minimised; perceptual (default) compares\n"
    "                        image and picture blurred as seen from a little distance, in OKLab;\n"
    "                        rgb sums squared red, green and blue differences pixel by pixel\n"
    "  --codes LIST          image imports: the screen codes that may be used, as numbers,\n"
    "                        ranges and sets: all, graphics (32,64-127,160,192-255: no letters\n"
    "                        or digits), blocks (spaces, half and quarter blocks, checkerboards)\n"
    "  --terminal            SEQ import: quote mode never starts, so colour and cursor codes\n"
    "                        always act, as C64 terminal programs print what a BBS sends\n"
    "  --no-scroll           SEQ import: printing the last cell (39, 24) does not scroll the\n"
    "                        screen; the cursor stays there, as editors writing streams intend\n"
    "  -h, --help            show this help\n"
    "  --version             show the version\n"
    "Exit status: 0 on success, 1 when an input cannot be read or converted, 2 for a usage error.\n";

// The order is usage, the generated format list, the image and SEQ notes, then the options, with
// blank lines between the sections.
std::string usageText() {
    std::string text = UsageHead;
    text += "\nFormats (name, extensions, what it is):\n";
    for (int32_t index = 0; index < FileFormatCount; ++index) {
        const FileFormat& format = FileFormats[index];
        std::string line = std::string("  ") + format.name;
        // The name column is exactly 12 characters including the two-space indent, so a name
        // longer than 10 characters is cut.
        line.resize(12, ' ');
        std::string extensions = std::string(".") + format.extensions;
        // The table gives extensions separated by spaces, such as "asm s": the text starts as
        // ".asm s", the space at 4 becomes " ." to give ".asm .s", and the search resumes two
        // characters on, past the inserted dot.
        for (size_t space = extensions.find(' '); space != std::string::npos; space = extensions.find(' ', space + 2))
            extensions.replace(space, 1, " .");
        line += extensions;
        // The description starts at column 26, or after one space when the name and extensions
        // already reach it, so the two never run together.
        if (line.size() < 26) line.resize(26, ' ');
        else line += ' ';
        // Both functions give "read, write", an import alone gives "read only", and every other
        // entry gives "write only".
        const char* direction = format.importFile && format.exportFile ? "read, write"
                                : format.importFile                    ? "read only"
                                                                       : "write only";
        text += line + format.description + " (" + direction + ")\n";
    }
    text += "\n";
    text += ImagesText;
    text += "\n";
    text += OptionsText;
    return text;
}
