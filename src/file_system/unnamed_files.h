// Files that get their name only once they are complete, so that a save cut short leaves nothing.
#pragma once
#include <sys/types.h>

#include <string>

// A new file in `folder` (ending in a separator) with no name yet, which vanishes if it never gets one.
// File systems without such files get one named after `name`, hidden and made unique; `named` is then
// set to its path. -1 on failure, with errno set.
int openUnnamed(const std::string& folder, const std::string& name, mode_t mode, std::string* named);
// Gives an unnamed file the name `path`; false, with errno set, if it exists or the system refuses.
bool linkUnnamed(int file, const std::string& path);
