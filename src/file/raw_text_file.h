// The 2001-byte picture file: 1000 codes, 1000 colours, one background byte.
#pragma once
#include <cstdint>
#include <string>

#include "c64/picture_file.h"

// Where the open and save dialogs start; ends in a separator or is empty.
extern std::string lastDirectory;

// The current directory with a separator at its end.
void resetLastDirectory();
// The file's 2001 bytes, the planes and the background's low eight bits, into the file being written.
void writeRawTextBytes();
// Opens the picture file for reading and remembers its folder for the dialogs; says "Error read " when it
// cannot be opened.
bool openPictureFile(const std::string& path);
// Loads a picture; reports a wrong size or an unreadable file in a message box.
void loadScreenFile(const std::string& path);
// Makes a loaded picture the one being edited, as one step of the history: both planes and the background,
// the background's check mark, and the picker view redrawn. The screen view is left to the caller.
void installLoadedPicture(const uint8_t* codes, const uint8_t* colours, uint8_t background);
