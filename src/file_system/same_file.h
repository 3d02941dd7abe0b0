// Whether two paths name one file: the check that keeps a conversion or an export from writing over
// a file it reads.
#pragma once
#include <string>

// True when both paths name the same file, however written: the same path, with "./" or other folder
// steps, through symbolic links, or as two hard links of one file. A path with nothing there yet (a
// dangling link counts as the file it would create) names the same file as another when both lead to
// one name in the same folder.
bool sameFile(const std::string& first, const std::string& second);
