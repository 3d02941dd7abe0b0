#include "file_system/backup_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "file_system/file_names.h"
#include "file_system/unnamed_files.h"
#include "file_system/whole_writes.h"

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

// The copy is named only once it is whole and on disk, so an interrupted copy leaves nothing. A folder
// that cannot take it (missing and not creatable, full, read-only) hands over to the next.
BackupCopy makeBackupCopy(int source, const std::string& name) {
    for (const std::string& folder : backupFolders()) {
        if (!makeFolder(folder)) continue;
        BackupCopy backup;
        backup.file = openUnnamed(folder, name, 0600, &backup.path);
        if (backup.file < 0) continue;
        bool kept = copyContent(source, backup.file) >= 0 && fsync(backup.file) == 0;
        for (int attempt = 0; kept && backup.path.empty() && attempt < 100; ++attempt) {
            const std::string path = uniqueNameIn(folder, "", name);
            if (linkUnnamed(backup.file, path)) {
                backup.path = path;
            } else {
                kept = errno == EEXIST;
            }
        }
        if (kept && !backup.path.empty()) {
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
