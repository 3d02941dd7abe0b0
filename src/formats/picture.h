// A picture as the converter carries it between formats: what a picture file holds, and what a C64 needs too.
#pragma once
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "c64/char_rom.h"
#include "c64/grid.h"
#include "document/screen.h"
#include "imaging/image_metric.h"

using Bytes = std::vector<uint8_t>;

// A picture is one 40 × 25 screen; a picture file holds no border or character set, which the options give.
using Picture = Screen;

// Every cell blank on black, with the defaults a picture file leaves to the options.
inline Picture blankPicture() { return blankScreen(GridColumns, GridRows); }

enum AsmSyntax : int32_t { SyntaxAcme, Syntax64tass, SyntaxCa65 };

// The command's options as the formats see them; -1 marks a number the user did not give.
struct ConvertOptions {
    int32_t charset = -1;
    int32_t border = -1;
    int32_t syntax = -1;
    bool dataOnly = false;
    int32_t colour = -1;       // the cursor colour a SEQ stream starts with
    int32_t background = -1;
    int32_t scale = 1;
    bool withBorder = false;
    int32_t thumbnail = 0;     // PNG output: at most this many pixels wide and high; 0 for --scale's size
    int32_t frame = 0;
    int32_t metric = MetricPerceptual;
    std::bitset<256> codes = std::bitset<256>().set();  // the screen codes an image conversion may use
    bool terminal = false;     // SEQ import: quote mode never switches on, as terminal programs print
    bool noScroll = false;     // SEQ import: printing the last cell does not scroll the screen
    std::string outputName;    // the output's file name without its folder ("-" for standard output)
    std::string outputExtension;  // lower case, without the dot; empty when the format was named by --to
};

// What reading a file gave: the picture, or why there is none (`error` not empty), and notes for the user.
struct ImportedPicture {
    Picture picture = blankPicture();
    std::string error;
    std::vector<std::string> notes;
    bool borderHeld = false;  // the file gave the border colour (a .c or Petmate frame, a bordered image)
    bool namesCharset = false;  // the file names or selects the character set `picture.charset` holds
};

inline int32_t c64Colour(uint8_t value) { return value & 15; }

// A file name without its extension: up to its last dot, unless nothing follows that dot.
inline std::string fileStem(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot + 1 == name.size() ? name : name.substr(0, dot);
}
