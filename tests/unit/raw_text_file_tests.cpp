/*
 * Covers splitting a path into its directory part and loading a raw text picture file. Such a file
 * is 2001 bytes: 2000 bytes of picture followed by one background byte. Loads are driven by a drop
 * event and by the command line, and the tests check the shown picture, the background, the
 * messages shown, the remembered directory and canvas redraws. They also check what a load must
 * preserve, a read that fails on permissions, and which command-line arguments are used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/file_commands.h"
#include "app/loaded_files.h"
#include "app/event_loop.h"
#include "file/raw_text_file.h"
#include "file_system/path_parts.h"
#include "support/file_fixture.h"
#include "support/other_user.h"

// By default both '/' and '\\' count as separators, and the part keeps the last one; a path with
// none, or an empty path, gives an empty part.
TEST(DirectoryPart, KeepsEverythingUpToTheLastSeparator) {
    const struct {
        const char* path;
        const char* part;
    } cases[] = {
        {"/home/ann/pic.rawtext", "/home/ann/"}, {"pic.rawtext", ""},       {"", ""},
        {"C:\\art\\pic.rawtext", "C:\\art\\"},   {"a/b\\c.rawtext", "a/b\\"}, {"/pic", "/"},
        {"folder/", "folder/"},
    };
    for (const auto& c : cases) EXPECT_EQ(directoryPart(c.path), c.part) << c.path;
}

// The file system knows one separator only: a backslash is part of a name there.
TEST(DirectoryPart, WithTheSystemSeparatorKeepsBackslashesInTheName) {
    // With SystemSeparators only '/' splits, so "b\\c.rawtext" has no directory part at all.
    EXPECT_EQ(directoryPart("a/b\\c.rawtext", SystemSeparators), "a/");
    EXPECT_EQ(directoryPart("b\\c.rawtext", SystemSeparators), "");
    EXPECT_EQ(directoryPart("/pic", SystemSeparators), "/");
}

enum LoadRoute { ByDrop, ByCommandLine };
// The disk states a test can set up under the picture's path before the load.
enum DiskFile { Picture2001, Picture2000, Picture2002, NothingThere, AFolder, TwoPictures, Background200 };

struct LoadCase {
    const char* label;
    DiskFile file;
    bool loads;
};

// Combines the file-system fixture with a parameter pair of load route and disk case.
class LoadFromDisk : public FileTest, public ::testing::WithParamInterface<std::tuple<LoadRoute, LoadCase>> {};

// A drop and the command line hand the path to the loader alone: only exactly 2001 bytes load.
TEST_P(LoadFromDisk, LoadsOnlyAWholePicture) {
    const auto [route, c] = GetParam();
    // 2001 bytes is a whole picture; byte 2000 is the background, set to 12 here so it falls in
    // the 0 to 15 range.
    std::vector<uint8_t> bytes = patternBytes(2001, 21);
    bytes[2000] = 12;
    std::string path = at("pic.rawtext");
    switch (c.file) {
        case Picture2001: writeBytes(path, bytes); break;
        case Picture2000: writeBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)); break;
        case Picture2002:
            bytes.push_back(1);
            writeBytes(path, bytes);
            break;
        case NothingThere: break;
        case AFolder: ASSERT_EQ(mkdir(path.c_str(), 0755), 0); break;
        case TwoPictures:
            writeBytes(path, bytes);
            writeBytes(at("other.rawtext"), bytes);
            // Joining two real paths with a newline yields one path that names no file; the loader
            // must not split it.
            path += "\n" + at("other.rawtext");
            break;
        case Background200:
            bytes[2000] = 200;
            writeBytes(path, bytes);
            break;
    }

    // The state a failed load must leave: the known picture before a drop, a fresh start otherwise.
    PictureSnapshot before;
    int64_t pickerDrawn = 0;
    int64_t screenDrawn = 0;
    // Before a drop, a known picture is painted and the canvas counts recorded, so a failed drop
    // can be shown to have changed nothing. On the command line the snapshot is the fresh
    // program's state.
    if (route == ByDrop) {
        paintKnownPicture();
        before = takeSnapshot();
        pickerDrawn = canvasShowCount(PickerCanvas);
        screenDrawn = canvasShowCount(ScreenCanvas);
        postDropEvent(path);
        runNextEvent();
    } else {
        before = takeSnapshot();
        startFakeProgram({path});
    }

    if (c.loads) {
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_TRUE(sameBytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 2000), currentImage()));
        EXPECT_EQ(shownScreen(session).background, bytes[2000]);
        // The checked background follows the loaded byte only when it is below 16; otherwise it is
        // -1.
        EXPECT_EQ(checkedBackground(), bytes[2000] < 16 ? bytes[2000] : -1);
        EXPECT_EQ(session.lastDirectory, folderDirectory());
    } else {
        // Each failure, whether a missing file, a folder, a wrong size or joined paths, must
        // produce exactly one unknownSize message.
        EXPECT_EQ(fake.messages, std::vector<FakeMessage>{unknownSize(path)});
        expectSnapshot(before);
    }
    if (route == ByDrop) {
        // The screen view shows the new picture only at its next redraw, on the next pointer move.
        EXPECT_EQ(canvasShowCount(PickerCanvas), pickerDrawn + (c.loads ? 1 : 0));
        EXPECT_EQ(canvasShowCount(ScreenCanvas), screenDrawn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadFromDisk,
    ::testing::Combine(::testing::Values(ByDrop, ByCommandLine),
                       ::testing::Values(LoadCase{"Exact2001", Picture2001, true},
                                         LoadCase{"OneShort", Picture2000, false},
                                         LoadCase{"OneLong", Picture2002, false},
                                         LoadCase{"Missing", NothingThere, false},
                                         LoadCase{"Directory", AFolder, false},
                                         LoadCase{"TwoPathsJoined", TwoPictures, false},
                                         LoadCase{"Background200", Background200, true})),
    [](const auto& info) {
        // Prefixes the route so each case is named once for each route, e.g. DropExact2001 and
        // CommandLineExact2001.
        return std::string(std::get<0>(info.param) == ByDrop ? "Drop" : "CommandLine") + std::get<1>(info.param).label;
    });

using LoadScreenFile = FileTest;

// Sets a charset, selection, colour, tool and line anchor first; loading a file must replace only
// the picture and leave all of these as they were.
TEST_F(LoadScreenFile, KeepsTheCharsetSelectionAndTool) {
    writeBytes(at("pic.rawtext"), patternBytes(2001, 22));
    shownScreen(session).charset = CharsetLower;
    session.editor.selectedIndex = 77;
    session.editor.selectedColour = 3;
    session.editor.toolMode = ToolLine;
    session.editor.anchorColumn = 4;
    session.editor.anchorRow = 5;
    installLoadedFile(session, loadScreenFile(session, at("pic.rawtext")));
    finishEvent();
    EXPECT_EQ(shownScreen(session).charset, CharsetLower);
    EXPECT_EQ(session.editor.selectedIndex, 77);
    EXPECT_EQ(session.editor.selectedColour, 3);
    EXPECT_EQ(session.editor.toolMode, ToolLine);
    EXPECT_EQ(session.editor.anchorColumn, 4);
    EXPECT_EQ(session.editor.anchorRow, 5);
}

// Root reads any file, so an ordinary user tries. A short read is injected from outside by the
// fault tests (tests/fault).
TEST_F(LoadScreenFile, FileWithoutReadPermissionReportsErrorReadAndChangesNothing) {
    // Mode 0 removes read permission from the file, while the folder is reopened with 0755 so the
    // ordinary user can still reach it.
    writeBytes(at("pic.rawtext"), patternBytes(2001, 24));
    ASSERT_EQ(chmod(at("pic.rawtext").c_str(), 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    paintKnownPicture();
    const PictureSnapshot before = takeSnapshot();
    // asOrdinaryUser must report success; otherwise the load has not been tried without root.
    EXPECT_TRUE(asOrdinaryUser([&] {
        installLoadedFile(session, loadScreenFile(session, at("pic.rawtext")));
        finishEvent();
        EXPECT_EQ(fake.messages, std::vector<FakeMessage>{errorRead(at("pic.rawtext"))});
        expectSnapshot(before);
    }));
}

using CommandLineLoad = FileTest;

// With no arguments, the current directory becomes lastDirectory and nothing is reported.
TEST_F(CommandLineLoad, StartsWithTheCurrentDirectory) {
    ASSERT_EQ(chdir(folder.c_str()), 0);
    startFakeProgram();
    EXPECT_EQ(session.lastDirectory, folderDirectory());
    EXPECT_TRUE(fake.messages.empty());
}

// Only the first argument is read; first.end() - 1 drops the background byte from the compared
// image.
TEST_F(CommandLineLoad, OnlyTheFirstArgumentLoads) {
    const std::vector<uint8_t> first = patternBytes(2001, 26);
    writeBytes(at("first.rawtext"), first);
    writeBytes(at("second.rawtext"), patternBytes(2001, 27));
    startFakeProgram({at("first.rawtext"), at("second.rawtext")});
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(sameBytes(std::vector<uint8_t>(first.begin(), first.end() - 1), currentImage()));

    // A missing first file is reported and leaves the blank picture; the second argument is still
    // ignored.
    startFakeProgram({at("missing.rawtext"), at("second.rawtext")});
    EXPECT_EQ(fake.messages, std::vector<FakeMessage>{unknownSize(at("missing.rawtext"))});
    EXPECT_EQ(shownScreen(session).codes[0], BlankCode);
}

// A bare name loads from the current directory, but it has no directory part, so lastDirectory is
// left empty and the next open dialog is given an empty start directory.
TEST_F(CommandLineLoad, BareNameLoadsFromTheCurrentDirectoryAndEmptiesLastDirectory) {
    const std::vector<uint8_t> bytes = patternBytes(2001, 28);
    writeBytes(at("pic.rawtext"), bytes);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    startFakeProgram({"pic.rawtext"});
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(sameBytes(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), currentImage()));
    EXPECT_EQ(session.lastDirectory, "");
    // The next dialog starts in its own default folder.
    installLoadedFile(session, openCommand(session));
    finishEvent();
    ASSERT_EQ(fake.dialogCalls.size(), 1u);
    EXPECT_EQ(fake.dialogCalls[0].startDirectory, "");
}
