// Whether two paths name one file: the check a conversion and an export make before they write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "file_system/same_file.h"
#include "support/temp_folder.h"

namespace {

// One row of the table: two paths, relative to the test folder, and whether sameFile must call
// them one file; the test asks in both argument orders.
struct SameFileCase {
    const char* name;
    const char* first;
    const char* second;
    bool same;
};

// The paths refer to what the test builds: a.rawtext with a symbolic link, a hard link and a link
// up from sub, b.rawtext, sub/a.rawtext, and dangling.rawtext naming new.rawtext, which is never
// made. A path not there yet matches its own spelling and a link that names it.
const SameFileCase SameFileCases[] = {
    {"SamePath", "a.rawtext", "a.rawtext", true},
    {"DotSlash", "a.rawtext", "./a.rawtext", true},
    {"ThroughAFolderAndBack", "a.rawtext", "sub/../a.rawtext", true},
    {"SymbolicLink", "link.rawtext", "a.rawtext", true},
    {"LinkInAnotherFolder", "sub/up.rawtext", "./a.rawtext", true},
    {"HardLink", "hard.rawtext", "a.rawtext", true},
    {"DanglingLinkAndTheFileItWouldMake", "dangling.rawtext", "new.rawtext", true},
    {"NotYetThereInTheSameFolder", "new.rawtext", "./new.rawtext", true},
    {"AnotherFile", "a.rawtext", "b.rawtext", false},
    {"SameNameInAnotherFolder", "a.rawtext", "sub/a.rawtext", false},
    {"NotYetThereAndAFile", "new.rawtext", "a.rawtext", false},
    {"NotYetThereInAnotherFolder", "new.rawtext", "sub/new.rawtext", false},
};

class SameFile : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(SameFile, NamesOneFileHoweverWritten) {
    TempFolder folder;
    namespace fs = std::filesystem;
    std::ofstream(folder.path + "/a.rawtext") << "a";
    std::ofstream(folder.path + "/b.rawtext") << "b";
    fs::create_directory(folder.path + "/sub");
    std::ofstream(folder.path + "/sub/a.rawtext") << "other a";
    fs::create_symlink("a.rawtext", folder.path + "/link.rawtext");
    fs::create_symlink("../a.rawtext", folder.path + "/sub/up.rawtext");
    fs::create_hard_link(folder.path + "/a.rawtext", folder.path + "/hard.rawtext");
    fs::create_symlink("new.rawtext", folder.path + "/dangling.rawtext");
    const fs::path before = fs::current_path();
    // The current folder moves into the temporary folder so the table's relative paths resolve
    // there, and is restored straight after the two calls, before any expectation.
    fs::current_path(folder.path);
    const bool same = sameFile(GetParam().first, GetParam().second);
    const bool reversed = sameFile(GetParam().second, GetParam().first);
    fs::current_path(before);
    EXPECT_EQ(same, GetParam().same);
    EXPECT_EQ(reversed, GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Paths, SameFile, ::testing::ValuesIn(SameFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
