#include "file_system/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "file_system/path_parts.h"

// The system gives up after as many nested links.
constexpr int LinkHopLimit = 40;

std::string followLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < LinkHopLimit; ++hop) {
        struct stat status;
        if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        char text[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), text, sizeof text);
        if (length <= 0 || size_t(length) >= sizeof text) return current;
        const std::string link(text, size_t(length));
        // A relative link is read from the folder that holds it.
        current = link[0] == '/' ? link : directoryPart(current, SystemSeparators) + link;
    }
    return current;
}
