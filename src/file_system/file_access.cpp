/*
 * Holds at most one file open for reading in a file-level descriptor. openForReading closes any
 * earlier file and installs the new one, readBlock and readByte read from it in order, and
 * closeReading releases it and marks none open.
 */
#include "file_system/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

// The one file open for reading (-1: none).
static int readingFile = -1;

int64_t fileSize(const std::string& path) {
    struct stat status;
    // Anything that is not a regular file, a directory among them, counts as absent and gives -1.
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return int64_t(status.st_size);
}

std::string currentDirectory() {
    char buffer[PATH_MAX];
    // A path longer than the buffer makes getcwd fail, and the result is then empty.
    if (getcwd(buffer, sizeof buffer) == nullptr) return std::string();
    return std::string(buffer);
}

bool openForReading(const std::string& path) {
    closeReading();
    if (path.empty()) return false;
    // Non-blocking so that a named pipe cannot hang the program; only regular files are read.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return false;
    }
    // Once the file is known to be regular, blocking is turned back on so reads wait normally.
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    readingFile = file;
    return true;
}

int64_t readBlock(void* destination, int64_t count) {
    if (readingFile < 0 || count <= 0) return 0;
    uint8_t* bytes = static_cast<uint8_t*>(destination);
    int64_t total = 0;
    while (total < count) {
        const ssize_t got = read(readingFile, bytes + total, size_t(count - total));
        if (got < 0 && errno == EINTR) continue;
        // End of file and read errors both stop the loop, so a short total cannot tell the two
        // apart.
        if (got <= 0) break;
        total += got;
    }
    return total;
}

int32_t readByte() {
    uint8_t value = 0;
    // A zero byte and the end of the file both give 0.
    return readBlock(&value, 1) == 1 ? value : 0;
}

void closeReading() {
    if (readingFile >= 0) close(readingFile);
    readingFile = -1;
}
