#include "file_system/backup_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "file_system/file_names.h"
#include "file_system/unnamed_files.h"
#include "file_system/user_folders.h"
#include "file_system/whole_writes.h"

// The user's cache folder, else the temporary folder; only absolute settings count.
static std::vector<std::string> backupFolders() {
    std::vector<std::string> folders;
    const std::string cache = cacheHome();
    if (!cache.empty()) folders.push_back(cache + "/tegrel/");
    const char* temporary = std::getenv("TMPDIR");
    folders.push_back(temporary != nullptr && temporary[0] == '/' ? std::string(temporary) + "/" : "/tmp/");
    return folders;
}

// The copy is named only once it is whole and on disk, so an interrupted copy leaves nothing. A folder
// that cannot take it (missing and not creatable, full, read-only) hands over to the next.
BackupCopy makeBackupCopy(int source, const std::string& name) {
    for (const std::string& folder : backupFolders()) {
        if (!createFolders(folder)) continue;
        BackupCopy backup;
        backup.file = openUnnamed(folder, name, 0600, &backup.path);
        if (backup.file < 0) continue;
        bool kept = copyContent(source, backup.file) >= 0 && fsync(backup.file) == 0;
        if (kept)
            backup.path = tryUniqueNames(folder, "", name,
                                         [&](const std::string& path) { return linkUnnamed(backup.file, path); });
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
