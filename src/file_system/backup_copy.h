// The copy of a file's earlier content kept apart while the file is overwritten in place.
#pragma once
#include <string>

struct BackupCopy {
    std::string path;  // empty when no copy could be made
    int file = -1;
};

// Copies the whole content of the open file `source` into a new file in the user's cache folder
// ($XDG_CACHE_HOME/tegrel, else ~/.cache/tegrel, else the temporary folder), named after `name`,
// and syncs it to disk. No path and no file when no folder would take a whole copy.
BackupCopy makeBackupCopy(int source, const std::string& name);
// Writes the copy back over the open file `target` from its start, cuts it to the copy's length and
// syncs it; false if any step failed.
bool restoreBackupCopy(const BackupCopy& backup, int target);
// Closes the copy and, where `remove`, deletes it.
void dropBackupCopy(const BackupCopy& backup, bool remove);
