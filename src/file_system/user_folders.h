// The user's state folder and the plain folder handling the program needs for files it keeps itself.
#pragma once
#include <string>
#include <vector>

// $XDG_STATE_HOME when it is an absolute path, otherwise the home folder's .local/state; "" when
// no home folder is known.
std::string stateHome();
// $XDG_CACHE_HOME, or the home folder's .cache, by the same rules.
std::string cacheHome();
// Creates the folder and the missing folders above it, readable by the owner only; true when the
// folder exists afterwards.
bool createFolders(const std::string& path);
// The names in a folder, without "." and ".."; empty when it cannot be read.
std::vector<std::string> folderNames(const std::string& path);
bool removeFile(const std::string& path);
