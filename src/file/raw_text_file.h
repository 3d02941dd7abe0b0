// The 2001-byte picture file: 1000 codes, 1000 colours, one background byte.
#pragma once
#include <cstdint>
#include <string>

constexpr int64_t RawTextFileSize = 2001;

// Where the open and save dialogs start; ends in a separator or is empty.
extern std::string lastDirectory;

// The current directory with a separator at its end.
void resetLastDirectory();
// The file's 2001 bytes, the planes and the background's low eight bits, into the file being written.
void writeRawTextBytes();
// Loads a picture; reports a wrong size or an unreadable file in a message box.
void loadScreenFile(const std::string& path);
