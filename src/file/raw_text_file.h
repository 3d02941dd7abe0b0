// The 2001-byte picture file: 1000 codes, 1000 colours, one background byte.
#pragma once
#include <cstdint>
#include <string>

#include "c64/picture_file.h"
#include "file/loaded_file.h"

struct EditingSession;
struct Screen;

// The current directory with a separator at its end, where the dialogs start.
void resetLastDirectory(EditingSession& session);
// The file's 2001 bytes, the planes and the background's low eight bits, into the file being written.
void writeRawTextBytes(const Screen& screen);
// Opens the picture file for reading and remembers its folder for the dialogs; says "Error read " when it
// cannot be opened.
bool openPictureFile(EditingSession& session, const std::string& path);
// Reads a picture; reports a wrong size or an unreadable file in a message box and gives nothing then.
LoadedFile loadScreenFile(EditingSession& session, const std::string& path);
