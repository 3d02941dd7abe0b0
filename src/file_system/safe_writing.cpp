// Saving without ever losing the earlier file, and without refusing what a plain write could do.
// A new file, or one that a replacement would keep whole (one name, an owner and attributes we can
// give a new file, a folder we may write), is written to an unnamed temporary file in its folder and
// put in place by a rename once every byte is on disk. Any other file is overwritten in place, keeping
// its inode, links, owner and attributes, after its earlier content has been copied to the cache folder;
// a failure writes that copy back. src/README.md has the table of cases.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "file_system/backup_copy.h"
#include "file_system/extended_attributes.h"
#include "file_system/file_access.h"
#include "file_system/file_names.h"
#include "file_system/link_target.h"
#include "file_system/unnamed_files.h"
#include "file_system/whole_writes.h"

struct WritingSession {
    bool active = false;
    std::string target;  // the file itself, links followed
    bool existed = false;
    struct stat targetStatus = {};
    bool inPlace = false;
    int file = -1;               // the temporary file, or in place the target itself
    std::string temporaryName;   // the temporary file's name once it has one
    std::vector<uint8_t> bytes;  // everything written; it reaches the disk in finishWriting
};

static WritingSession writing;

// Root may write anything, so a file or folder with no write bit for anyone counts as read-only too.
// Also for root, a file without write permission is not written; errno says why when it is not.
static bool writable(const std::string& path, const struct stat& status, int access) {
    if ((status.st_mode & 0222) != 0) return ::access(path.c_str(), access) == 0;
    errno = EACCES;
    return false;
}

static bool folderTakesNewNames(const std::string& folder, struct stat* status) {
    if (stat(folder.c_str(), status) != 0) return false;
    if (S_ISDIR(status->st_mode)) return writable(folder, *status, W_OK | X_OK);
    errno = ENOTDIR;
    return false;
}

static bool inOurGroups(gid_t group) {
    if (group == getegid()) return true;
    gid_t groups[256];
    const int count = getgroups(256, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] == group) return true;
    return false;
}

// A new file renamed over the old one is the same to its user only when the old one has no other name,
// and we can give the new one the old owner and group and may make names in the folder. Attributes are
// copied later; a refusal there falls back to writing in place.
static bool renameKeepsEverything(const WritingSession& session) {
    const struct stat& target = session.targetStatus;
    struct stat folder;
    if (target.st_nlink != 1 || !folderTakesNewNames(folderOf(session.target), &folder)) return false;
    if (geteuid() == 0) return true;
    return target.st_uid == geteuid() && inOurGroups(target.st_gid);
}

// Refusals that writing the file in place may not meet: the folder or the new file will not take
// something the old file has.
static bool refusedByPermission(int error) {
    return error == EACCES || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP;
}

// How a step of writing through a temporary file ended: a refusal by permission can still be written in
// place. Taken from errno at the call that failed, before any other call can change it.
enum StepResult : int32_t { StepDone, StepRefused, StepFailed };

static StepResult failedStep() { return refusedByPermission(errno) ? StepRefused : StepFailed; }

// O_NONBLOCK so that a named pipe put in the file's place cannot hang the save; it is then refused.
static int openInPlace(const WritingSession& session) {
    const int file = open(session.target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return -1;
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_ino != session.targetStatus.st_ino ||
        status.st_dev != session.targetStatus.st_dev) {
        close(file);
        return -1;
    }
    return file;
}

static void abandonWriting() {
    if (writing.file >= 0) close(writing.file);
    if (!writing.temporaryName.empty()) unlink(writing.temporaryName.c_str());
    writing = WritingSession();
}

bool createForWriting(const std::string& path) {
    abandonWriting();
    if (path.empty() || path.back() == '/') {
        errno = EISDIR;
        return false;
    }
    WritingSession next;
    next.target = followLinks(path);
    next.existed = stat(next.target.c_str(), &next.targetStatus) == 0;
    if (!next.existed && errno != ENOENT) return false;
    if (next.existed && !S_ISREG(next.targetStatus.st_mode)) {
        errno = S_ISDIR(next.targetStatus.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (next.existed && !writable(next.target, next.targetStatus, W_OK)) return false;
    const std::string folder = folderOf(next.target);
    if (!next.existed) {
        struct stat folderStatus;
        if (!folderTakesNewNames(folder, &folderStatus)) return false;
        next.file = openUnnamed(folder, nameOf(next.target), 0666, &next.temporaryName);
        if (next.file < 0) return false;
    } else if (renameKeepsEverything(next)) {
        next.file = openUnnamed(folder, nameOf(next.target), 0600, &next.temporaryName);
        if (next.file < 0 && !refusedByPermission(errno)) return false;
    }
    if (next.file < 0) {
        next.inPlace = true;
        next.file = openInPlace(next);
        if (next.file < 0) return false;
    }
    next.active = true;
    writing = std::move(next);
    return true;
}

void writeBlock(const void* data, int64_t count) {
    if (!writing.active || count <= 0) return;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    writing.bytes.insert(writing.bytes.end(), bytes, bytes + count);
}

void writeByte(uint8_t value) { writeBlock(&value, 1); }

// The temporary file gets the bytes and, replacing a file, its owner, mode and extended attributes;
// the owner first, as a change of owner clears the set-user-ID bits.
static StepResult fillTemporary() {
    if (!writeAll(writing.file, writing.bytes.data(), int64_t(writing.bytes.size()))) return failedStep();
    if (!writing.existed) return StepDone;
    const struct stat& target = writing.targetStatus;
    struct stat status;
    if (fstat(writing.file, &status) != 0) return failedStep();
    if ((status.st_uid != target.st_uid || status.st_gid != target.st_gid) &&
        fchown(writing.file, target.st_uid, target.st_gid) != 0)
        return failedStep();
    if (fchmod(writing.file, target.st_mode & 07777) != 0) return failedStep();
    return copyExtendedAttributes(writing.target, writing.file) ? StepDone : failedStep();
}

// Once on disk, the temporary file takes the target's name. A new file is linked under it directly, so
// a file of that name that appeared meanwhile is not overwritten unasked.
static StepResult renameIntoPlace() {
    if (fsync(writing.file) != 0) return failedStep();
    const std::string folder = folderOf(writing.target);
    if (writing.temporaryName.empty()) {
        if (!writing.existed) {
            if (!linkUnnamed(writing.file, writing.target)) return failedStep();
            syncFolder(folder);
            return StepDone;
        }
        writing.temporaryName = tryUniqueNames(folder, ".", nameOf(writing.target),
                                               [](const std::string& path) { return linkUnnamed(writing.file, path); });
        if (writing.temporaryName.empty()) return failedStep();
    }
    // Every byte is on disk by fsync's word, so a late complaint from close changes nothing.
    close(writing.file);
    writing.file = -1;
    const char* from = writing.temporaryName.c_str();
    const char* to = writing.target.c_str();
    if (writing.existed) {
        if (rename(from, to) != 0) return failedStep();
    } else if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) != 0) {
        // A file system that cannot refuse to replace: look first.
        if (errno != EINVAL && errno != ENOSYS) return failedStep();
        if (access(to, F_OK) == 0 || errno != ENOENT) return StepFailed;
        if (rename(from, to) != 0) return failedStep();
    }
    writing.temporaryName.clear();
    syncFolder(folder);
    return StepDone;
}

// The earlier content goes to a backup copy first; if the new bytes do not all reach the disk, the copy
// is written back. A copy that could not be written back stays in the cache folder for the user.
static bool overwriteInPlace() {
    const BackupCopy backup = makeBackupCopy(writing.file, nameOf(writing.target));
    if (backup.file < 0) return false;
    const bool written = writeAll(writing.file, writing.bytes.data(), int64_t(writing.bytes.size())) &&
                         ftruncate(writing.file, off_t(writing.bytes.size())) == 0 && fsync(writing.file) == 0;
    const bool restored = !written && restoreBackupCopy(backup, writing.file);
    dropBackupCopy(backup, written || restored);
    return written;
}

// The temporary file is given up for the file itself.
static bool switchToInPlace() {
    if (writing.file >= 0) close(writing.file);
    if (!writing.temporaryName.empty()) unlink(writing.temporaryName.c_str());
    writing.temporaryName.clear();
    writing.inPlace = true;
    writing.file = openInPlace(writing);
    return writing.file >= 0;
}

bool finishWriting() {
    if (!writing.active) return false;
    bool done;
    if (writing.inPlace) {
        done = overwriteInPlace();
    } else {
        StepResult result = fillTemporary();
        if (result == StepDone) result = renameIntoPlace();
        done = result == StepDone;
        // What the temporary file could not be given, or the folder would not let it do, the file itself
        // may still have.
        if (result == StepRefused && writing.existed) done = switchToInPlace() && overwriteInPlace();
    }
    // The caller may tell the user why it failed: cleaning up must not change that.
    const int error = errno;
    abandonWriting();
    errno = error;
    return done;
}
