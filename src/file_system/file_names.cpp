/*
 * Makes new file names inside a folder from a name's start and a random tail, and splits paths on
 * the system separator alone. tryUniqueNames calls uniqueNameIn for each attempt and hands the
 * result to the caller's callback, which decides whether the name is taken.
 */
#include "file_system/file_names.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

#include "file_system/path_parts.h"

// Six letters and a tilde follow the shortened name.
constexpr size_t RandomLetters = 6;

std::string uniqueNameIn(const std::string& folder, const std::string& prefix, const std::string& name) {
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[RandomLetters] = {};
    // The fallback is used unless getrandom fills all six bytes.
    if (getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) {
        // Without the system's randomness, the process id and a count still differ between tries.
        static unsigned counter = 0;
        const unsigned seed = unsigned(getpid()) * 7919u + counter++;
        // Each letter takes a slice of the seed shifted by five more bits than the one before; the
        // byte cast keeps the low eight bits.
        for (size_t i = 0; i < RandomLetters; ++i) random[i] = (unsigned char)(seed >> (i * 5));
    }
    std::string tail = "~";
    // sizeof counts the terminating NUL, so the modulus is 62 letters.
    for (unsigned char byte : random) tail += Letters[byte % (sizeof Letters - 1)];
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    // For example, with a limit of 255, the prefix "." and a seven-byte tail, at most 247 bytes of
    // the name are kept.
    const size_t room = size_t(limit > 0 ? limit : 255) - prefix.size() - tail.size();
    return folder + prefix + name.substr(0, room) + tail;
}

std::string tryUniqueNames(const std::string& folder, const std::string& prefix, const std::string& name,
                           const std::function<bool(const std::string& path)>& take) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = uniqueNameIn(folder, prefix, name);
        if (take(path)) return path;
        // The callback must leave errno set when it refuses; only EEXIST leads to another name.
        if (errno != EEXIST) return {};
    }
    return {};
}

std::string folderOf(const std::string& path) {
    const std::string folder = directoryPart(path, SystemSeparators);
    // "./" keeps folder plus name a usable relative path.
    return folder.empty() ? "./" : folder;
}

// A path without a separator is its own name.
std::string nameOf(const std::string& path) { return path.substr(directoryPart(path, SystemSeparators).size()); }
