#include "file_system/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <vector>

// The attribute names of a file, or of the open file when `path` is empty; `unsupported` is set when
// the file system says it keeps none. False on any other error.
static bool attributeNames(const std::string& path, int file, std::vector<std::string>* names, bool* unsupported) {
    names->clear();
    *unsupported = false;
    for (;;) {
        ssize_t size = path.empty() ? flistxattr(file, nullptr, 0) : listxattr(path.c_str(), nullptr, 0);
        if (size < 0 && errno == ENOTSUP) *unsupported = true;
        if (size < 0) return *unsupported;
        std::vector<char> list(size_t(size) + 1);
        size = path.empty() ? flistxattr(file, list.data(), list.size())
                            : listxattr(path.c_str(), list.data(), list.size());
        if (size < 0 && errno == ERANGE) continue;  // it grew in between
        if (size < 0) return false;
        for (ssize_t at = 0; at < size;) {
            const std::string name(list.data() + at);
            if (!name.empty()) names->push_back(name);
            at += ssize_t(name.size()) + 1;
        }
        return true;
    }
}

bool copyExtendedAttributes(const std::string& from, int to) {
    std::vector<std::string> kept;
    bool keptUnsupported;
    if (!attributeNames(from, -1, &kept, &keptUnsupported)) return false;
    for (const std::string& name : kept) {
        std::vector<char> value;
        ssize_t size;
        do {
            size = getxattr(from.c_str(), name.c_str(), nullptr, 0);
            if (size < 0) return false;
            value.resize(size_t(size) + 1);
            size = getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        } while (size < 0 && errno == ERANGE);
        if (size < 0 || fsetxattr(to, name.c_str(), value.data(), size_t(size), 0) != 0) return false;
    }
    std::vector<std::string> own;
    bool ownUnsupported;
    if (!attributeNames("", to, &own, &ownUnsupported)) return false;
    // Both files are on one file system; if it answers differently for each, the old file's may be unknown.
    if (keptUnsupported != ownUnsupported) {
        errno = ENOTSUP;
        return false;
    }
    for (const std::string& name : own)
        if (std::find(kept.begin(), kept.end(), name) == kept.end() && fremovexattr(to, name.c_str()) != 0)
            return false;
    return true;
}
