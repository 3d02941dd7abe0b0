// Real files for the file tests: a fresh folder per test, files of known bytes, and a snapshot of
// everything a load or save may change.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "file/raw_text_file.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "file_system/file_access.h"
#include "platform/window.h"
#include "support/program_fixture.h"
#include "support/picture_image.h"
#include "support/temp_folder.h"

// Bytes over the whole range 0..255, the same for the same seed.
inline std::vector<uint8_t> patternBytes(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    uint32_t state = seed * 2654435761u + 12345u;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = uint8_t(state >> 24);
    }
    return bytes;
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// The file's bytes; empty when it cannot be read.
inline std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool pathExists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

inline struct stat statusOf(const std::string& path) {
    struct stat status = {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

inline mode_t permissionsOf(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

// Names in a folder, sorted, so that a stray temporary file shows up in a comparison.
inline std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Where two byte strings first differ, so a failure names an offset instead of printing 2000 bytes.
inline ::testing::AssertionResult sameBytes(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual) {
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ: expected " << expected.size() << ", got " << actual.size();
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure() << "first difference at offset " << i << ": expected "
                                                 << int(expected[i]) << ", got " << int(actual[i]);
    return ::testing::AssertionSuccess();
}


// The background whose menu item bears the check mark: -1 for none, -2 for more than one.
inline int32_t checkedBackground() {
    int32_t checked = -1;
    for (int32_t n = 0; n < 16; ++n)
        if (menuChecked(MenuBackgroundBase + n)) checked = checked == -1 ? n : -2;
    return checked;
}

struct PictureSnapshot {
    std::vector<uint8_t> image;
    int32_t background;
    int32_t checked;
    std::string directory;
};

inline PictureSnapshot takeSnapshot() {
    return {currentImage(), shownScreen(session).background, checkedBackground(), session.lastDirectory};
}

inline void expectSnapshot(const PictureSnapshot& expected) {
    EXPECT_TRUE(sameBytes(expected.image, currentImage())) << "picture image";
    EXPECT_EQ(shownScreen(session).background, expected.background);
    EXPECT_EQ(checkedBackground(), expected.checked);
    EXPECT_EQ(session.lastDirectory, expected.directory);
}

inline FakeMessage unknownSize(const std::string& path) { return {"Readfile", "Unkn filesize " + path}; }
inline FakeMessage errorRead(const std::string& path) { return {"Readfile", "Error read " + path}; }
inline FakeMessage errorWrite(const std::string& path) { return {"Writefile", "Error write " + path}; }
inline FakeMessage overwriteQuestion() { return {"File exists", "Overwrite?"}; }

inline bool operator==(const FakeMessage& a, const FakeMessage& b) { return a.caption == b.caption && a.text == b.text; }
inline std::ostream& operator<<(std::ostream& out, const FakeMessage& message) {
    return out << "[" << message.caption << ": " << message.text << "]";
}

// A real limit on file size, as a full disk would set: writes past it fail with EFBIG (the signal the
// system also sends is ignored). Negative: no limit.
inline void limitFileSize(int64_t bytes) {
    signal(SIGXFSZ, bytes < 0 ? SIG_DFL : SIG_IGN);
    struct rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

inline void setOrUnset(const char* name, const std::string& value) {
    if (value.empty()) unsetenv(name);
    else setenv(name, value.c_str(), 1);
}

// The running program on the fake platform plus a fresh, empty folder that is removed afterwards. The
// backup copies of a save go to a cache folder of the test's own (`backups`), with a home and a temporary
// folder of its own behind it.
class FileTest : public ProgramTest {
protected:
    std::string folder;  // absolute, without a separator at the end
    std::string startDirectory;
    std::string aside;    // beside the test folder, holds cache/, home/ and tmp/
    std::string backups;  // where backup copies go
    std::vector<std::string> savedEnvironment;

    void SetUp() override {
        ProgramTest::SetUp();
        char cwd[PATH_MAX];
        startDirectory = getcwd(cwd, sizeof cwd) ? cwd : "/";
        const std::string made = makeTempFolder("files");
        ASSERT_FALSE(made.empty());
        char* resolved = realpath(made.c_str(), nullptr);
        folder = resolved;
        std::free(resolved);
        aside = folder + "-aside";
        ASSERT_EQ(mkdir(aside.c_str(), 0755), 0);
        ASSERT_EQ(mkdir((aside + "/home").c_str(), 0755), 0);
        // Open to everyone, as /tmp is, so that a test acting as another user has a place for its backups.
        ASSERT_EQ(mkdir((aside + "/tmp").c_str(), 0755), 0);
        ASSERT_EQ(chmod((aside + "/tmp").c_str(), 01777), 0);
        for (const char* name : {"XDG_CACHE_HOME", "HOME", "TMPDIR"})
            savedEnvironment.push_back(std::getenv(name) ? std::getenv(name) : "");
        setenv("XDG_CACHE_HOME", (aside + "/cache").c_str(), 1);
        setenv("HOME", (aside + "/home").c_str(), 1);
        setenv("TMPDIR", (aside + "/tmp").c_str(), 1);
        backups = aside + "/cache/tegrel";
    }

    void TearDown() override {
        limitFileSize(-1);
        if (savedEnvironment.size() == 3) {
            setOrUnset("XDG_CACHE_HOME", savedEnvironment[0]);
            setOrUnset("HOME", savedEnvironment[1]);
            setOrUnset("TMPDIR", savedEnvironment[2]);
        }
        if (chdir(startDirectory.c_str()) != 0) ADD_FAILURE() << "cannot return to " << startDirectory;
        removeFolder(folder);
        removeFolder(aside);
    }

    // Folders made read-only by a test must be writable again before they can be emptied.
    static void removeFolder(const std::string& top) {
        std::error_code error;
        std::filesystem::permissions(top, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
        for (auto it = std::filesystem::recursive_directory_iterator(top, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_directory(error) && !it->is_symlink(error))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(top, error);
    }

    // Every file anywhere a save may leave a backup copy: the cache, home and temporary folders.
    std::vector<std::string> leftBackups() const {
        std::vector<std::string> found;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(aside, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (!it->is_directory(error)) found.push_back(it->path().string());
        return found;
    }

    std::string at(const std::string& name) const { return folder + "/" + name; }
    std::string folderDirectory() const { return folder + "/"; }

    // A picture, background and check mark that no file of the tests holds, so "unchanged" means something.
    void paintKnownPicture() {
        const std::vector<uint8_t> bytes = patternBytes(PictureImageBytes, 4242);
        setPictureImage(bytes.data(), bytes.size());
        shownScreen(session).background = 9;
        updateModeMenu();
        session.lastDirectory = "/before/";
    }

    static void runNextEvent() {
        takeNextEvent();
        routeEvent();
    }
};
