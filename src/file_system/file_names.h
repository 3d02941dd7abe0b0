// Names for the files a save makes beside or apart from the file it replaces.
#pragma once
#include <functional>
#include <string>

// `folder` (ending in a separator) plus a new name made of `prefix`, the
// start of `name` and `suffix` around six random letters, cut so that it fits the folder's name limit.
std::string uniqueNameIn(const std::string& folder, const std::string& prefix, const std::string& name);
// Offers `take` new names from uniqueNameIn until it takes one (returns true); a refusal other than
// EEXIST, or 100 names taken already, ends the tries. The name taken, or "" with errno from the last try.
std::string tryUniqueNames(const std::string& folder, const std::string& prefix, const std::string& name,
                           const std::function<bool(const std::string& path)>& take);
// The folder part of a path, for opening: "./" when the path has no folder.
std::string folderOf(const std::string& path);
// The last part of a path.
std::string nameOf(const std::string& path);
