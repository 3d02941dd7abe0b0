#include "formats/seq_format.h"

#include <cstring>

#include "c64/petscii_tables.h"
#include "formats/input_limits.h"
#include "formats/seq_screen_editor.h"
#include "c64/glyphs.h"

bool glyphShowsForeground(uint8_t code, int32_t charset) {
    for (int32_t row = 0; row < GlyphBytes; ++row)
        if (glyphRow(charset, code, row) != 0) return true;
    return false;
}

namespace {

// The stream being written and what the screen editor's state is once it has been printed; -1 is unknown.
struct SeqWriter {
    Bytes stream;
    int32_t colour = -1;
    int32_t reverse = -1;
    bool quoteMode = false;
};

// Quote mode would print colour and reverse codes as symbols: a second quote ends it. It lands on the
// next cell, which is printed again afterwards, so the cursor goes back.
void leaveQuoteMode(SeqWriter& writer) {
    if (!writer.quoteMode) return;
    writer.stream.push_back(PetsciiQuote);
    writer.stream.push_back(PetsciiCursorLeft);
    writer.quoteMode = false;
}

// Colour and reverse as the cell needs them; the colour only where the glyph shows it.
void setStateFor(SeqWriter& writer, uint8_t code, uint8_t colour, int32_t charset) {
    const int32_t wantedColour = glyphShowsForeground(code, charset) ? c64Colour(colour) : writer.colour;
    const int32_t wantedReverse = code >= 128 ? 1 : 0;
    if (wantedColour == writer.colour && wantedReverse == writer.reverse) return;
    leaveQuoteMode(writer);
    if (wantedColour != writer.colour) writer.stream.push_back(PetsciiColourCodes[wantedColour]);
    if (wantedReverse != writer.reverse) writer.stream.push_back(wantedReverse ? PetsciiReverseOn : PetsciiReverseOff);
    writer.colour = wantedColour;
    writer.reverse = wantedReverse;
}

void printCell(SeqWriter& writer, uint8_t code) {
    const uint8_t petscii = petsciiOfScreenCode(code);
    writer.stream.push_back(petscii);
    if (petscii == PetsciiQuote) writer.quoteMode = !writer.quoteMode;
}

}  // namespace

Bytes exportSeq(const Picture& picture, const ConvertOptions&) {
    SeqWriter writer;
    writer.stream = {picture.charset == CharsetLower ? PetsciiLowerCase : PetsciiUpperCase, PetsciiClear};
    // Rows wrap by themselves; every cell but the last two goes in order.
    const int32_t beforeLast = CellCount - 2, last = CellCount - 1;
    for (int32_t cell = 0; cell < beforeLast; ++cell) {
        setStateFor(writer, picture.codes[cell], picture.colours[cell], picture.charset);
        printCell(writer, picture.codes[cell]);
    }
    // Printing the last cell would scroll the screen: print it one cell early, then insert before it.
    leaveQuoteMode(writer);
    setStateFor(writer, picture.codes[last], picture.colours[last], picture.charset);
    printCell(writer, picture.codes[last]);
    if (writer.quoteMode) {
        // Cursor left would print as a symbol; delete acts even in quote mode, and the quote printed
        // again ends it.
        writer.stream.push_back(PetsciiDelete);
        printCell(writer, picture.codes[last]);
    }
    writer.stream.push_back(PetsciiCursorLeft);
    // After the insert, colour and reverse codes would print as symbols: set them first.
    setStateFor(writer, picture.codes[beforeLast], picture.colours[beforeLast], picture.charset);
    writer.stream.push_back(PetsciiInsert);
    printCell(writer, picture.codes[beforeLast]);
    return writer.stream;
}

namespace {

std::string times(int64_t count) {
    return count == 1 ? "once" : count == 2 ? "twice" : std::to_string(count) + " times";
}

// One line for every character-set code that acted: "switches to lower case 3 times, last to upper case".
std::string charsetNote(int64_t toLower, int64_t toUpper, int32_t last) {
    const char* lastName = last == CharsetLower ? "lower case" : "upper case";
    std::string text = "switches to ";
    if (toLower > 0 && toUpper > 0)
        text.append("lower case ").append(times(toLower)).append(" and to upper case ").append(times(toUpper))
            .append(", last to ").append(lastName);
    else if (toLower + toUpper > 1)
        text.append(lastName).append(" ").append(times(toLower + toUpper));
    else
        text.append(lastName);
    return text.append(" (C64 outputs keep the last set unless --charset is given)");
}

}  // namespace

ImportedPicture importSeq(const Bytes& file, const ConvertOptions& options) {
    ImportedPicture result{blankPicture(), {}, {}};
    if (int64_t(file.size()) > LargestTextInput) {
        result.error = inputTooLarge(int64_t(file.size()), LargestTextInput);
        return result;
    }
    SeqScreen screen = clearedSeqScreen(BlankColour, SeqReading{options.terminal, options.noScroll});
    screen.colour = options.colour >= 0 ? options.colour : BlankColour;
    for (const uint8_t code : file) printSeqCode(screen, code);
    if (screen.charsetSelected >= 0)
        result.notes.push_back(charsetNote(screen.lowerCaseCodes, screen.upperCaseCodes, screen.charsetSelected));
    if (screen.quotedControls)
        result.notes.push_back("prints colour or cursor codes after a double quote as symbols, as a C64 printing it "
                               "would; it was probably made for a terminal: --terminal reads it as one");
    if (screen.lastCellScrolls > 0 && screen.lastCellScrolls == screen.scrolls)
        result.notes.push_back("printing the last cell (39, 24) scrolled the screen up; editors that write such "
                               "streams mean it to stay: --no-scroll keeps it");
    readSeqScreen(screen, result.picture.codes.data(), result.picture.colours.data());
    result.picture.background = uint8_t(options.background >= 0 ? options.background : 0);
    result.namesCharset = screen.charsetSelected >= 0;
    if (result.namesCharset) result.picture.charset = screen.charsetSelected;
    return result;
}
