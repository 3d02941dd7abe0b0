#include "file_system/user_folders.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

// Relative values are to be ignored, as the XDG base directory rules say.
static std::string xdgFolder(const char* variable, const char* underHome) {
    const char* set = std::getenv(variable);
    if (set != nullptr && set[0] == '/') return set;
    const char* home = std::getenv("HOME");
    std::string folder = home != nullptr ? home : "";
    if (folder.empty()) {
        const struct passwd* user = getpwuid(getuid());
        if (user != nullptr && user->pw_dir != nullptr) folder = user->pw_dir;
    }
    if (folder.empty()) return "";
    if (folder.back() == '/') folder.pop_back();
    return folder + "/" + underHome;
}

std::string stateHome() { return xdgFolder("XDG_STATE_HOME", ".local/state"); }

std::string cacheHome() { return xdgFolder("XDG_CACHE_HOME", ".cache"); }

static bool isFolder(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool createFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && part.back() != '/' && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return isFolder(path);
}

std::vector<std::string> folderNames(const std::string& path) {
    std::vector<std::string> names;
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr) return names;
    while (const struct dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
    return names;
}

bool removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }
