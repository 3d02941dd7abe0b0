// What a command that reads a file gives back, for the editor to install: nothing (the command has said
// why), or the document the file holds.
#pragma once
#include "document/document.h"

struct LoadedFile {
    bool loaded = false;
    Document document;              // one 40 × 25 screen
    bool namesCharset = false;      // the file names or selects the character set its screen holds
    bool showsAtOnce = false;       // Open and Import redraw the picture; a picture file dropped or named on
                                    // the command line shows with the next redraw
    bool redrawsPicker = true;      // all but Open's second read of a file that is no picture file
};
