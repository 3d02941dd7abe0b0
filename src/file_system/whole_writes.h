// Writes that either put every byte down or report that they did not.
#pragma once
#include <cstdint>
#include <string>

// Writes `count` bytes at the file's current offset; false on any error or a write that makes no progress.
bool writeAll(int file, const uint8_t* data, int64_t count);
// Copies the whole content of `from`, read from its start, to the current offset of `to`. The number of
// bytes copied, or -1 on any error.
int64_t copyContent(int from, int to);
// Makes a new or renamed entry in the folder durable. Best effort: some file systems cannot sync a
// folder, and the file's own data is on disk already.
void syncFolder(const std::string& folder);
