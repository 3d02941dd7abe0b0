// File access for pictures: one file open at a time, read sequentially or written safely.
#pragma once
#include <cstdint>
#include <string>

// Size of an existing regular file; negative for an empty path, nothing there, or a directory.
int64_t fileSize(const std::string& path);
// Absolute path of the current directory.
std::string currentDirectory();

// Opens an existing regular file; false for anything else. Opening closes any file still open.
bool openForReading(const std::string& path);
// Reads up to `count` bytes; returns how many were read. Bytes beyond those keep their contents.
int64_t readBlock(void* destination, int64_t count);
// The next byte, 0..255; 0 at end of file.
int32_t readByte();
void closeReading();

// Starts writing `path`, following symbolic links to the file they name (created when it does not exist
// yet, in a folder that does). False, with nothing changed, when that file or its folder cannot be written.
// How the bytes reach the file, through a temporary file renamed into place or written over the file
// itself after a backup copy, is chosen here; src/README.md lists which case takes which way. Nothing is
// shown to the user: the caller reports a failure.
bool createForWriting(const std::string& path);
void writeBlock(const void* data, int64_t count);
void writeByte(uint8_t value);
// Puts every byte written since createForWriting on disk in place of the file's earlier content. False
// if any step failed; the earlier content is then there byte for byte and no temporary or backup file
// is left behind.
bool finishWriting();
