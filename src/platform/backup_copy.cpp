#include "platform/backup_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/file_names.h"
#include "platform/whole_writes.h"

// Only absolute settings count, as the XDG base directory rules say.
static std::vector<std::string> backupFolders() {
    std::vector<std::string> folders;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') folders.push_back(std::string(cache) + "/tegrel/");
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') folders.push_back(std::string(home) + "/.cache/tegrel/");
    const char* temporary = std::getenv("TMPDIR");
    folders.push_back(temporary != nullptr && temporary[0] == '/' ? std::string(temporary) + "/" : "/tmp/");
    return folders;
}

// Creates a folder and any missing folders above it, readable by the user alone.
static bool makeFolder(const std::string& folder) {
    std::string bare = folder;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    if (mkdir(bare.c_str(), 0700) == 0 || errno == EEXIST) return true;
    if (errno != ENOENT) return false;
    const std::string parent = folderOf(bare);
    return parent != "./" && parent != "/" && makeFolder(parent) && (mkdir(bare.c_str(), 0700) == 0 || errno == EEXIST);
}

// A folder that cannot take the copy (missing and not creatable, full, read-only) hands over to the next.
BackupCopy makeBackupCopy(int source, const std::string& name) {
    for (const std::string& folder : backupFolders()) {
        if (!makeFolder(folder)) continue;
        BackupCopy backup;
        for (int attempt = 0; attempt < 100 && backup.file < 0; ++attempt) {
            backup.path = uniqueNameIn(folder, "", name);
            backup.file = open(backup.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (backup.file < 0 && errno != EEXIST) break;
        }
        if (backup.file < 0) continue;
        if (copyContent(source, backup.file) >= 0 && fsync(backup.file) == 0) {
            syncFolder(folder);
            return backup;
        }
        dropBackupCopy(backup, true);
    }
    return BackupCopy();
}

bool restoreBackupCopy(const BackupCopy& backup, int target) {
    if (lseek(target, 0, SEEK_SET) != 0) return false;
    const int64_t length = copyContent(backup.file, target);
    return length >= 0 && ftruncate(target, off_t(length)) == 0 && fsync(target) == 0;
}

void dropBackupCopy(const BackupCopy& backup, bool remove) {
    if (backup.file >= 0) close(backup.file);
    if (remove && !backup.path.empty()) unlink(backup.path.c_str());
}
