// The file a path finally names once its symbolic links are followed.
#pragma once
#include <string>

// Follows links one by one, so a dangling link gives the path of the file it would create. A loop of
// links gives a path that is still a link, which then fails to open.
std::string followLinks(const std::string& path);
