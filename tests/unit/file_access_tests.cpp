/*
 * Tests the file layer's reading and writing against real files made in the fixture's folder.
 * Reading goes open, then any mix of block and byte reads that share one position, then close.
 * Writing goes create, then blocks, then finish, and finish gives the result of the whole write.
 * Writing tests also compare the folder listing and leftBackups, so that no temporary or backup
 * file survives. Tables drive refused targets and a file-size limit that stands in for a full
 * disk, and permission tests run their check as an ordinary user.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_system/file_access.h"
#include "support/file_fixture.h"
#include "support/other_user.h"
#include "support/test_names.h"

using FileAccess = FileTest;

// fileSize gives a size only for regular files, following a link to one. A folder, a pipe, a
// dangling link, a missing name and the empty path all give -1.
TEST_F(FileAccess, SizeIsGivenForRegularFilesOnly) {
    writeBytes(at("empty"), {});
    writeBytes(at("picture"), patternBytes(2001, 1));
    ASSERT_EQ(mkdir(at("folder").c_str(), 0755), 0);
    ASSERT_EQ(symlink(at("picture").c_str(), at("link").c_str()), 0);
    ASSERT_EQ(symlink(at("gone").c_str(), at("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);
    const struct {
        std::string path;
        int64_t size;
    } cases[] = {
        {at("empty"), 0},   {at("picture"), 2001}, {at("folder"), -1}, {at("missing"), -1}, {"", -1},
        {at("link"), 2001}, {at("dangling"), -1},  {at("pipe"), -1},   {folder, -1},
    };
    // The message names the path, so a failure shows which case broke.
    for (const auto& c : cases) EXPECT_EQ(fileSize(c.path), c.size) << "'" << c.path << "'";
}

TEST_F(FileAccess, CurrentDirectoryFollowsChdir) {
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_EQ(currentDirectory(), folder);
}

// The file has 3 bytes, so asking for 5 returns 3 and leaves destination[3] and destination[4] at
// 0xAA.
TEST_F(FileAccess, ShortReadKeepsTheRestOfTheDestinationAndEndOfFileReadsAsZero) {
    writeBytes(at("three"), {7, 8, 9});
    ASSERT_TRUE(openForReading(at("three")));
    uint8_t destination[5] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(readBlock(destination, 5), 3);
    closeReading();
    const uint8_t expected[5] = {7, 8, 9, 0xAA, 0xAA};
    EXPECT_EQ(std::memcmp(destination, expected, 5), 0);

    ASSERT_TRUE(openForReading(at("three")));
    // The byte and block reads share one position: 7, then 8 through readBlock, then 9.
    EXPECT_EQ(readByte(), 7);
    EXPECT_EQ(readBlock(destination, 1), 1);
    EXPECT_EQ(readByte(), 9);
    // At end of file readByte returns 0, and it keeps returning 0.
    EXPECT_EQ(readByte(), 0);
    EXPECT_EQ(readByte(), 0);
    closeReading();
}

// A named pipe would block an ordinary open until a writer came; it must fail at once instead.
TEST_F(FileAccess, OnlyExistingRegularFilesOpenForReading) {
    // The folder, the pipe, the missing name and the empty path must all return false without
    // blocking.
    writeBytes(at("picture"), patternBytes(10, 2));
    ASSERT_EQ(mkdir(at("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);
    EXPECT_TRUE(openForReading(at("picture")));
    closeReading();
    EXPECT_FALSE(openForReading(at("folder")));
    EXPECT_FALSE(openForReading(at("pipe")));
    EXPECT_FALSE(openForReading(at("missing")));
    EXPECT_FALSE(openForReading(""));
}

TEST_F(FileAccess, FileWithoutReadPermissionDoesNotOpen) {
    writeBytes(at("picture"), patternBytes(10, 3));
    // The folder gets 0755 so the ordinary user can reach the file but not read it. The outer
    // expectation requires asOrdinaryUser to return true.
    ASSERT_EQ(chmod(at("picture").c_str(), 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(asOrdinaryUser([&] { EXPECT_FALSE(openForReading(at("picture"))); }));
}

// Returns false if creation fails, else finish's result. writeBlock's own result is ignored, so a
// failed write must show through finishWriting.
static bool writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!createForWriting(path)) return false;
    writeBlock(bytes.data(), int64_t(bytes.size()));
    return finishWriting();
}

TEST_F(FileAccess, NewFileGetsTheUsualPermissionsAndNoTemporaryIsLeft) {
    // Fixes the umask at 022 so that the expected 0644 does not depend on the runner's mask; the
    // old mask is put back right after.
    const mode_t earlierMask = umask(022);
    const std::vector<uint8_t> bytes = patternBytes(2001, 4);
    EXPECT_TRUE(writeWhole(at("new.rawtext"), bytes));
    umask(earlierMask);
    EXPECT_TRUE(sameBytes(bytes, readBytes(at("new.rawtext"))));
    EXPECT_EQ(permissionsOf(at("new.rawtext")), 0644u);
    // Only the final name remains, so any other name used while writing is gone.
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"new.rawtext"});
}

// A replaced file must keep its 0640 rather than get new-file permissions.
TEST_F(FileAccess, ReplacedFileKeepsItsPermissions) {
    writeBytes(at("old.rawtext"), patternBytes(50, 5));
    ASSERT_EQ(chmod(at("old.rawtext").c_str(), 0640), 0);
    const std::vector<uint8_t> bytes = patternBytes(2001, 6);
    EXPECT_TRUE(writeWhole(at("old.rawtext"), bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(at("old.rawtext"))));
    EXPECT_EQ(permissionsOf(at("old.rawtext")), 0640u);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"old.rawtext"});
}

// More than the write buffer holds, so the data goes out in several pieces.
TEST_F(FileAccess, LargeWritesArriveWhole) {
    // 300000 bytes go out in 300 blocks of 1000.
    const std::vector<uint8_t> bytes = patternBytes(300000, 7);
    ASSERT_TRUE(createForWriting(at("large")));
    for (size_t offset = 0; offset < bytes.size(); offset += 1000) writeBlock(bytes.data() + offset, 1000);
    EXPECT_TRUE(finishWriting());
    EXPECT_TRUE(sameBytes(bytes, readBytes(at("large"))));
}

TEST_F(FileAccess, WritingThroughALinkReplacesTheFileItPointsTo) {
    writeBytes(at("real"), patternBytes(20, 8));
    // A relative target, so the link resolves inside the folder.
    ASSERT_EQ(symlink("real", at("link").c_str()), 0);
    const std::vector<uint8_t> bytes = patternBytes(2001, 9);
    EXPECT_TRUE(writeWhole(at("link"), bytes));
    struct stat status;
    ASSERT_EQ(lstat(at("link").c_str(), &status), 0);
    // The link must still be a link after the write, while the file it points to holds the new
    // bytes.
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_TRUE(sameBytes(bytes, readBytes(at("real"))));
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"link", "real"}));
}

enum WriteTarget { ReadOnlyFile, ReadOnlyFolder, DirectoryTarget, MissingFolder, TrailingSlash, LinkIntoMissingFolder,
                   LinkLoop, LinkToFolder };

struct RefusedWrite {
    const char* label;
    WriteTarget target;
};

class RefusedWrites : public FileTest, public ::testing::WithParamInterface<RefusedWrite> {};

// Tests may run as root, which can write anything; missing write bits still count as read-only.
TEST_P(RefusedWrites, CreateFailsAndTheFolderStaysAsItWas) {
    const std::vector<uint8_t> earlier = patternBytes(700, 10);
    std::string path = at("pic.rawtext");
    // The listing that must not change; in the ReadOnlyFolder case it is the locked subfolder.
    std::string watched = folder;
    switch (GetParam().target) {
        case ReadOnlyFile:
            writeBytes(path, earlier);
            ASSERT_EQ(chmod(path.c_str(), 0444), 0);
            break;
        case ReadOnlyFolder:  // a new file there needs a new name
            ASSERT_EQ(mkdir(at("locked").c_str(), 0755), 0);
            writeBytes(at("locked/other.rawtext"), earlier);
            ASSERT_EQ(chmod(at("locked").c_str(), 0555), 0);
            path = at("locked/pic.rawtext");
            watched = at("locked");
            break;
        case DirectoryTarget:
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
            break;
        case MissingFolder:
            path = at("nowhere/pic.rawtext");
            break;
        case TrailingSlash:
            // Names the fixture folder itself, with a trailing slash.
            path = folder + "/";
            break;
        case LinkIntoMissingFolder: ASSERT_EQ(symlink("nowhere/pic.rawtext", path.c_str()), 0); break;
        case LinkLoop:
            // The two links point at each other, so the name never resolves to a file.
            ASSERT_EQ(symlink("loop.rawtext", path.c_str()), 0);
            ASSERT_EQ(symlink("pic.rawtext", at("loop.rawtext").c_str()), 0);
            break;
        case LinkToFolder:
            ASSERT_EQ(mkdir(at("sub").c_str(), 0755), 0);
            ASSERT_EQ(symlink("sub", path.c_str()), 0);
            break;
    }
    const std::vector<std::string> before = folderEntries(watched);
    EXPECT_FALSE(createForWriting(path));
    // Writing and finishing still run after a refused create; finish must report false.
    writeBlock(earlier.data(), 10);
    EXPECT_FALSE(finishWriting());
    EXPECT_EQ(folderEntries(watched), before);
    // The read-only file must keep its earlier 700 bytes.
    if (GetParam().target == ReadOnlyFile) {
        EXPECT_TRUE(sameBytes(earlier, readBytes(path)));
    }
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
    // A folder in the file's place must still be a folder.
    if (GetParam().target == DirectoryTarget) {
        struct stat status;
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedWrites,
                         ::testing::Values(RefusedWrite{"ReadOnlyFile", ReadOnlyFile},
                                           RefusedWrite{"ReadOnlyFolder", ReadOnlyFolder},
                                           RefusedWrite{"DirectoryTarget", DirectoryTarget},
                                           RefusedWrite{"MissingFolder", MissingFolder},
                                           RefusedWrite{"TrailingSlash", TrailingSlash},
                                           RefusedWrite{"LinkIntoMissingFolder", LinkIntoMissingFolder},
                                           RefusedWrite{"LinkLoop", LinkLoop},
                                           RefusedWrite{"LinkToFolder", LinkToFolder}),
                         [](const auto& info) { return std::string(info.param.label); });

// NewFile has no earlier file. Renamed has an earlier file with one name. InPlace gives that file
// a second hard link, other.rawtext.
enum WriteWay { NewFile, Renamed, InPlace };

struct FullDisk {
    const char* label;
    WriteWay way;
    int64_t limit;  // bytes any file may grow to
    // Size in bytes of the file already there; 0 when there is none.
    int64_t earlierSize;
    // Size of the new content being written.
    int64_t size;
    // Whether writeWhole must return true.
    bool succeeds;
};

class FullDisks : public FileTest, public ::testing::WithParamInterface<FullDisk> {};

// A real limit on file size stands for a disk that fills part-way. In place, the backup copy meets it too:
// when no folder takes the copy, the file is not touched at all.
TEST_P(FullDisks, FailedWriteLeavesTheEarlierFileByteForByte) {
    const FullDisk& c = GetParam();
    const std::vector<uint8_t> earlier = patternBytes(size_t(c.earlierSize), 11);
    const std::vector<uint8_t> bytes = patternBytes(size_t(c.size), 12);
    std::vector<std::string> entries = {"pic.rawtext"};
    if (c.way != NewFile) writeBytes(at("pic.rawtext"), earlier);
    if (c.way == InPlace) {
        // A hard link, so both names share the file's contents. The expected listing puts it
        // before pic.rawtext.
        ASSERT_EQ(link(at("pic.rawtext").c_str(), at("other.rawtext").c_str()), 0);
        entries.insert(entries.begin(), "other.rawtext");
    }
    // The limit covers only the write and is lifted with -1, so the checks that follow read
    // without it.
    limitFileSize(c.limit);
    EXPECT_EQ(writeWhole(at("pic.rawtext"), bytes), c.succeeds);
    limitFileSize(-1);
    // A failed new file must leave no file at all, and so an empty folder.
    if (c.way == NewFile && !c.succeeds) {
        EXPECT_FALSE(pathExists(at("pic.rawtext")));
        entries.clear();
    } else {
        // After success the file holds the new bytes; after failure it holds exactly the earlier
        // ones.
        EXPECT_TRUE(sameBytes(c.succeeds ? bytes : earlier, readBytes(at("pic.rawtext"))));
    }
    EXPECT_EQ(folderEntries(folder), entries);
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

// RenamedPartFits fails because a limit of 2000 is one byte short of 2001. InPlaceNoBackup's limit
// of 500 cannot hold a copy of the 2001-byte file, so nothing is touched. InPlaceNewPartFits takes
// a 2001-byte copy under 3000, but the 5000 new bytes do not fit. InPlaceShorter writes 2001 bytes
// under a limit of 5000 and succeeds.
INSTANTIATE_TEST_SUITE_P(Table, FullDisks,
                         ::testing::Values(FullDisk{"NewNothingFits", NewFile, 0, 0, 2001, false},
                                           FullDisk{"NewPartFits", NewFile, 500, 0, 2001, false},
                                           FullDisk{"NewAllFits", NewFile, 2001, 0, 2001, true},
                                           FullDisk{"RenamedNothingFits", Renamed, 0, 2001, 2001, false},
                                           FullDisk{"RenamedPartFits", Renamed, 2000, 2001, 2001, false},
                                           FullDisk{"RenamedAllFits", Renamed, 2001, 2001, 2001, true},
                                           FullDisk{"RenamedLarge", Renamed, 70000, 2001, 300000, false},
                                           FullDisk{"InPlaceNoBackup", InPlace, 500, 2001, 2001, false},
                                           FullDisk{"InPlaceNewPartFits", InPlace, 3000, 2001, 5000, false},
                                           FullDisk{"InPlaceAllFits", InPlace, 2001, 2001, 2001, true},
                                           FullDisk{"InPlaceShorter", InPlace, 5000, 5000, 2001, true}),
                         [](const auto& info) { return std::string(info.param.label); });
