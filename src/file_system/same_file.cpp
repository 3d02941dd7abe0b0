#include "file_system/same_file.h"

#include <sys/stat.h>

#include "file_system/link_target.h"
#include "file_system/path_parts.h"

static bool sameNode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool sameFile(const std::string& first, const std::string& second) {
    const std::string a = followLinks(first), b = followLinks(second);
    struct stat statusA, statusB;
    const bool aExists = stat(a.c_str(), &statusA) == 0, bExists = stat(b.c_str(), &statusB) == 0;
    if (aExists && bExists) return sameNode(statusA, statusB);
    if (aExists || bExists) return false;
    // Neither is there yet: the same name in the same folder.
    const std::string folderA = directoryPart(a, SystemSeparators), folderB = directoryPart(b, SystemSeparators);
    if (a.substr(folderA.size()) != b.substr(folderB.size())) return false;
    struct stat inA, inB;
    if (stat(folderA.empty() ? "." : folderA.c_str(), &inA) != 0 || stat(folderB.empty() ? "." : folderB.c_str(), &inB) != 0)
        return a == b;
    return sameNode(inA, inB);
}
