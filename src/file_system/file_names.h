// Names for the files a save makes beside or apart from the file it replaces.
#pragma once
#include <string>

// `folder` (ending in a separator) plus a new name made of `prefix`, the
// start of `name` and `suffix` around six random letters, cut so that it fits the folder's name limit.
std::string uniqueNameIn(const std::string& folder, const std::string& prefix, const std::string& name);
// The folder part of a path, for opening: "./" when the path has no folder.
std::string folderOf(const std::string& path);
// The last part of a path.
std::string nameOf(const std::string& path);
