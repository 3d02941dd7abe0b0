#include "file_system/unnamed_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file_system/file_names.h"

int openUnnamed(const std::string& folder, const std::string& name, mode_t mode, std::string* named) {
    const int file = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (file >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return file;
    int handle = -1;
    *named = tryUniqueNames(folder, ".", name, [&](const std::string& path) {
        handle = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        return handle >= 0;
    });
    return handle;
}

// Through /proc, or where that is not mounted, directly (which needs privilege).
bool linkUnnamed(int file, const std::string& path) {
    const std::string unnamed = "/proc/self/fd/" + std::to_string(file);
    if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    return errno == ENOENT && linkat(file, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}
