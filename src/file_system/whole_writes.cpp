#include "file_system/whole_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool writeAll(int file, const uint8_t* data, int64_t count) {
    while (count > 0) {
        const ssize_t put = write(file, data, size_t(count));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = ENOSPC;
            return false;
        }
        data += put;
        count -= put;
    }
    return true;
}

int64_t copyContent(int from, int to) {
    uint8_t buffer[65536];
    int64_t copied = 0;
    for (;;) {
        const ssize_t got = pread(from, buffer, sizeof buffer, off_t(copied));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) return copied;
        if (!writeAll(to, buffer, got)) return -1;
        copied += got;
    }
}

void syncFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}
