// Saves that a plain write would make: the file keeps its name, links, owner and attributes, and no
// temporary or backup file is left; see the table of cases in src/README.md.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "file_system/file_access.h"
#include "support/file_fixture.h"
#include "support/other_user.h"

namespace {

bool writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!createForWriting(path)) return false;
    writeBlock(bytes.data(), int64_t(bytes.size()));
    return finishWriting();
}

// An access control list in the form the system stores it (version 2, then tag, permissions and id per
// entry): the owner reads and writes, user 1234 and the group read, others nothing.
std::vector<char> accessList() {
    const uint16_t entries[][2] = {{0x01, 6}, {0x02, 4}, {0x04, 4}, {0x10, 4}, {0x20, 0}};
    const uint32_t ids[] = {0xFFFFFFFF, ThirdUser, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    std::vector<char> value(4);
    value[0] = 2;
    for (size_t i = 0; i < 5; ++i) {
        const char* entry = reinterpret_cast<const char*>(entries[i]);
        value.insert(value.end(), entry, entry + 4);
        const char* id = reinterpret_cast<const char*>(&ids[i]);
        value.insert(value.end(), id, id + 4);
    }
    return value;
}

std::vector<char> attribute(const std::string& path, const char* name) {
    std::vector<char> value(256);
    const ssize_t size = getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : size_t(size));
    return value;
}

}  // namespace

using SafeSaving = FileTest;

// The folder takes no new name, so the file is written in place; a longer earlier file is cut to length.
TEST_F(SafeSaving, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    ASSERT_EQ(mkdir(at("shared").c_str(), 0755), 0);
    const std::string path = at("shared/pic.rawtext");
    writeBytes(path, patternBytes(5000, 61));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(chmod(at("shared").c_str(), 0555), 0);
    const ino_t inode = statusOf(path).st_ino;
    const std::vector<uint8_t> bytes = patternBytes(2001, 62);
    EXPECT_TRUE(writeWhole(path, bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(path)));
    EXPECT_EQ(statusOf(path).st_ino, inode);
    EXPECT_EQ(permissionsOf(path), 0640u);
    EXPECT_EQ(folderEntries(at("shared")), std::vector<std::string>{"pic.rawtext"});
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

TEST_F(SafeSaving, HardLinkedFileKeepsEveryNameInStep) {
    writeBytes(at("pic.rawtext"), patternBytes(2001, 63));
    ASSERT_EQ(link(at("pic.rawtext").c_str(), at("copy.rawtext").c_str()), 0);
    const std::vector<uint8_t> bytes = patternBytes(2001, 64);
    EXPECT_TRUE(writeWhole(at("pic.rawtext"), bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(at("copy.rawtext"))));
    EXPECT_EQ(statusOf(at("pic.rawtext")).st_ino, statusOf(at("copy.rawtext")).st_ino);
    EXPECT_EQ(statusOf(at("pic.rawtext")).st_nlink, 2u);
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"copy.rawtext", "pic.rawtext"}));
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

// As in /tmp, the sticky bit lets only a file's owner rename over it; writing it is still allowed.
TEST_F(SafeSaving, AnotherUsersWritableFileInAStickyFolder) {
    SKIP_UNLESS_ROOT();
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(at("sticky").c_str(), 0755), 0);
    ASSERT_EQ(chmod(at("sticky").c_str(), 01777), 0);
    const std::string path = at("sticky/pic.rawtext");
    writeBytes(path, patternBytes(2001, 65));
    ASSERT_EQ(chown(path.c_str(), ThirdUser, SharedGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    const ino_t inode = statusOf(path).st_ino;
    const std::vector<uint8_t> bytes = patternBytes(2001, 66);
    EXPECT_TRUE(asOtherUser(OtherUser, OtherGroup, {}, [&] { EXPECT_TRUE(writeWhole(path, bytes)); }));
    EXPECT_TRUE(sameBytes(bytes, readBytes(path)));
    const struct stat status = statusOf(path);
    EXPECT_EQ(status.st_ino, inode);
    EXPECT_EQ(status.st_uid, ThirdUser);
    EXPECT_EQ(folderEntries(at("sticky")), std::vector<std::string>{"pic.rawtext"});
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

// A member of the file's group may write it; a new file would be the member's own.
TEST_F(SafeSaving, GroupWritableFileOfAnotherOwnerKeepsItsOwner) {
    SKIP_UNLESS_ROOT();
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    const std::string path = at("pic.rawtext");
    writeBytes(path, patternBytes(2001, 67));
    ASSERT_EQ(chown(path.c_str(), ThirdUser, SharedGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    const ino_t inode = statusOf(path).st_ino;
    const std::vector<uint8_t> bytes = patternBytes(2001, 68);
    EXPECT_TRUE(asOtherUser(OtherUser, OtherGroup, {SharedGroup}, [&] { EXPECT_TRUE(writeWhole(path, bytes)); }));
    EXPECT_TRUE(sameBytes(bytes, readBytes(path)));
    const struct stat status = statusOf(path);
    EXPECT_EQ(status.st_ino, inode);
    EXPECT_EQ(status.st_uid, ThirdUser);
    EXPECT_EQ(status.st_gid, SharedGroup);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"pic.rawtext"});
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

// Root can give a new file any owner, so the file is replaced by rename and still keeps owner and mode.
TEST_F(SafeSaving, RootReplacesAnotherUsersFileKeepingOwnerAndMode) {
    SKIP_UNLESS_ROOT();
    const std::string path = at("pic.rawtext");
    writeBytes(path, patternBytes(2001, 69));
    ASSERT_EQ(chown(path.c_str(), ThirdUser, SharedGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);
    const std::vector<uint8_t> bytes = patternBytes(2001, 70);
    EXPECT_TRUE(writeWhole(path, bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(path)));
    const struct stat status = statusOf(path);
    EXPECT_EQ(status.st_uid, ThirdUser);
    EXPECT_EQ(status.st_gid, SharedGroup);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"pic.rawtext"});
}

enum AttributeWay { ByRename, InPlaceForALink };

class KeptAttributes : public FileTest, public ::testing::WithParamInterface<AttributeWay> {};

TEST_P(KeptAttributes, ExtendedAttributesAndTheAccessListSurvive) {
    const std::string path = at("pic.rawtext");
    writeBytes(path, patternBytes(2001, 71));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    if (setxattr(path.c_str(), "user.tegrel.note", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "no user attributes here";
    }
    const std::vector<char> list = accessList();
    ASSERT_EQ(setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
    if (GetParam() == InPlaceForALink) {
        ASSERT_EQ(link(path.c_str(), at("copy.rawtext").c_str()), 0);
    }
    const std::vector<uint8_t> bytes = patternBytes(2001, 72);
    EXPECT_TRUE(writeWhole(path, bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(path)));
    EXPECT_EQ(attribute(path, "user.tegrel.note"), (std::vector<char>{'k', 'e', 'p', 't'}));
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), list);
    EXPECT_EQ(permissionsOf(path), 0640u);
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ways, KeptAttributes, ::testing::Values(ByRename, InPlaceForALink),
                         [](const auto& info) { return std::string(info.param == ByRename ? "ByRename" : "InPlace"); });

// A folder's default list would give a new file entries the old one never had.
TEST_F(SafeSaving, ReplacementDoesNotInheritWhatTheOldFileLacked) {
    const std::vector<char> list = accessList();
    if (setxattr(folder.c_str(), "system.posix_acl_default", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "no access lists here";
    }
    const std::string path = at("pic.rawtext");
    writeBytes(path, patternBytes(2001, 73));
    ASSERT_EQ(removexattr(path.c_str(), "system.posix_acl_access"), 0);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    EXPECT_TRUE(writeWhole(path, patternBytes(2001, 74)));
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), std::vector<char>{});
    EXPECT_EQ(permissionsOf(path), 0600u);
}

struct LongName {
    const char* label;
    size_t length;
    bool existing;
};

class LongNames : public FileTest, public ::testing::WithParamInterface<LongName> {};

// The temporary name beside the file is cut to fit the system's 255-byte limit.
TEST_P(LongNames, SaveUnderANameNearTheLimit) {
    const std::string name = std::string(GetParam().length - 8, 'n') + ".rawtext";
    if (GetParam().existing) writeBytes(at(name), patternBytes(2001, 75));
    const std::vector<uint8_t> bytes = patternBytes(2001, 76);
    EXPECT_TRUE(writeWhole(at(name), bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(at(name))));
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{name});
}

INSTANTIATE_TEST_SUITE_P(Table, LongNames,
                         ::testing::Values(LongName{"New250", 250, false}, LongName{"Existing250", 250, true},
                                           LongName{"New255", 255, false}, LongName{"Existing255", 255, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The backup copy of an in-place save also gets a name within the limit.
TEST_F(SafeSaving, LongNameWrittenInPlace) {
    const std::string name = std::string(247, 'n') + ".rawtext";
    writeBytes(at(name), patternBytes(2001, 77));
    ASSERT_EQ(link(at(name).c_str(), at("copy").c_str()), 0);
    const std::vector<uint8_t> bytes = patternBytes(2001, 78);
    EXPECT_TRUE(writeWhole(at(name), bytes));
    EXPECT_TRUE(sameBytes(bytes, readBytes(at("copy"))));
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

struct DanglingLink {
    const char* label;
    const char* link;     // as stored in pic.rawtext
    const char* created;  // the file it finally names, inside the test folder
};

class DanglingLinks : public FileTest, public ::testing::WithParamInterface<DanglingLink> {};

TEST_P(DanglingLinks, SaveCreatesTheFileTheLinkNames) {
    ASSERT_EQ(mkdir(at("sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink("sub/second", at("first").c_str()), 0);
    const std::string link = GetParam().link[0] == '@' ? at(GetParam().link + 1) : GetParam().link;
    ASSERT_EQ(symlink(link.c_str(), at("pic.rawtext").c_str()), 0);
    const std::vector<uint8_t> bytes = patternBytes(2001, 79);
    EXPECT_TRUE(writeWhole(at("pic.rawtext"), bytes));
    struct stat status;
    ASSERT_EQ(lstat(at("pic.rawtext").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_TRUE(sameBytes(bytes, readBytes(at(GetParam().created))));
    EXPECT_EQ(fileSize(at("pic.rawtext")), 2001);
}

INSTANTIATE_TEST_SUITE_P(Table, DanglingLinks,
                         ::testing::Values(DanglingLink{"Relative", "target.rawtext", "target.rawtext"},
                                           DanglingLink{"IntoSubfolder", "sub/target.rawtext", "sub/target.rawtext"},
                                           DanglingLink{"Absolute", "@sub/abs.rawtext", "sub/abs.rawtext"},
                                           DanglingLink{"ThroughASecondLink", "first", "sub/second"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct BackupPlace {
    const char* label;
    const char* cacheHome;  // XDG_CACHE_HOME: "" unset, "@" a path inside the test's own folder
    bool homeUsable;
    const char* folderUsed;  // under the test's aside folder
};

class BackupPlaces : public FileTest, public ::testing::WithParamInterface<BackupPlace> {};

// Where the copy of an in-place save goes: the XDG cache folder, else ~/.cache, else the temporary folder.
// It is created as needed and empty once the save is over.
TEST_P(BackupPlaces, CopyGoesToTheFirstUsableFolder) {
    const BackupPlace& c = GetParam();
    const std::string cache = std::string(c.cacheHome) == "@" ? aside + "/cache" : std::string(c.cacheHome);
    setOrUnset("XDG_CACHE_HOME", cache);
    if (!c.homeUsable) writeBytes(aside + "/home/.cache", {});  // a file where the folder would go
    writeBytes(at("pic.rawtext"), patternBytes(2001, 80));
    ASSERT_EQ(link(at("pic.rawtext").c_str(), at("copy.rawtext").c_str()), 0);
    EXPECT_TRUE(writeWhole(at("pic.rawtext"), patternBytes(2001, 81)));
    struct stat status;
    EXPECT_EQ(stat((aside + "/" + c.folderUsed).c_str(), &status), 0) << c.folderUsed;
    if (std::string(c.folderUsed) != "tmp") {
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    std::vector<std::string> expectedLeft;
    if (!c.homeUsable) expectedLeft.push_back(aside + "/home/.cache");
    EXPECT_EQ(leftBackups(), expectedLeft);
}

INSTANTIATE_TEST_SUITE_P(Table, BackupPlaces,
                         ::testing::Values(BackupPlace{"CacheHome", "@", true, "cache/tegrel"},
                                           BackupPlace{"HomeWhenUnset", "", true, "home/.cache/tegrel"},
                                           BackupPlace{"HomeWhenRelative", "cache", true, "home/.cache/tegrel"},
                                           BackupPlace{"TemporaryFolderLast", "", false, "tmp"}),
                         [](const auto& info) { return std::string(info.param.label); });
