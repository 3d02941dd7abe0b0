/*
 * Tests the Open and Save commands with a fake platform. Each test queues the answers the dialogs
 * and questions will give in fake, then runs a command by posting a menu event through the loop or
 * by calling it directly. It then compares the messages shown, a snapshot of the picture, the
 * canvas redraw counts, session.lastDirectory and the folder listing. A called openCommand's
 * result goes through installLoadedFile followed by finishEvent. A saved picture file is 2001
 * bytes: the 2000-byte image and then a background byte.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/file_commands.h"
#include "app/loaded_files.h"
#include "app/event_loop.h"
#include "support/picture_image.h"
#include "file/raw_text_file.h"
#include "model/cell_edits.h"
#include "file_system/path_parts.h"
#include "support/file_fixture.h"
#include "support/other_user.h"

using FileCommands = FileTest;

TEST_F(FileCommands, DialogsStartInLastDirectoryWithTheFilter) {
    // Both dialogs must start in this directory; fake.dialogCalls records each dialog's title,
    // start directory and filter.
    session.lastDirectory = folderDirectory();
    postMenuEvent(MenuOpen);
    runNextEvent();
    postMenuEvent(MenuSave);
    runNextEvent();
    ASSERT_EQ(fake.dialogCalls.size(), 2u);
    EXPECT_EQ(fake.dialogCalls[0].title, "Please choose file to load");
    EXPECT_EQ(fake.dialogCalls[1].title, "Please choose file to save");
    for (const FakeDialogCall& call : fake.dialogCalls) {
        EXPECT_EQ(call.startDirectory, folderDirectory());
        EXPECT_EQ(call.filter, "Raw Text (*.rawtext)|*.rawtext|All files (*.*)|*.*");
    }
}

TEST_F(FileCommands, CancellingEitherDialogDoesNothing) {
    paintKnownPicture();
    const PictureSnapshot before = takeSnapshot();
    const int64_t screenDrawn = canvasShowCount(ScreenCanvas);
    const int64_t pickerDrawn = canvasShowCount(PickerCanvas);
    // No answers are queued for either dialog, and the test treats that as cancelling both.
    installLoadedFile(session, openCommand(session));
    finishEvent();
    saveCommand(session);
    EXPECT_TRUE(fake.messages.empty());
    expectSnapshot(before);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), screenDrawn);
    EXPECT_EQ(canvasShowCount(PickerCanvas), pickerDrawn);
    // The empty folder shows that nothing was written.
    EXPECT_TRUE(folderEntries(folder).empty());
}

enum OpenedFile { RegularFile, NoSuchFile, UnopenableFile };
enum Message { UnknownSize, ErrorRead };
enum BackgroundAfter { BackgroundKept, BackgroundZero, BackgroundFromFile };

struct OpenCase {
    const char* label;
    OpenedFile file;
    int64_t size;
    std::vector<Message> messages;
    int32_t leadingBytesReplaced;  // of the 2000-byte picture image
    BackgroundAfter background;
    bool loadedWhole;              // the first read took the file as a picture file, and redrew the picker
    bool screenRedrawn;            // and session.lastDirectory set to the file's folder
};

class OpenCommand : public FileTest, public ::testing::WithParamInterface<OpenCase> {
protected:
    void openAndCheck(const OpenCase& c, const std::string& path, const std::vector<uint8_t>& bytes);
};

// Open loads the file as a drop does, then reads it again with no size test.
TEST_P(OpenCommand, LoadsThenReadsAgain) {
    const OpenCase& c = GetParam();
    const std::string path = at("pic.rawtext");
    // Clamps at 0 for the rows with no file.
    std::vector<uint8_t> bytes = patternBytes(size_t(std::max<int64_t>(c.size, 0)), 31);
    // Byte 2000 becomes 11 so that a background read from the file is recognisable;
    // BackgroundFromFile rows expect 11.
    if (bytes.size() > 2000) bytes[2000] = 11;
    if (c.file != NoSuchFile) writeBytes(path, bytes);
    if (c.file == UnopenableFile) {
        // Root reads any file, so an ordinary user tries.
        ASSERT_EQ(chmod(path.c_str(), 0), 0);
        // The folder gets 0755 so the ordinary user reaches the file but cannot read it.
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        EXPECT_TRUE(asOrdinaryUser([&] { openAndCheck(c, path, bytes); }));
    } else {
        openAndCheck(c, path, bytes);
    }
}

void OpenCommand::openAndCheck(const OpenCase& c, const std::string& path, const std::vector<uint8_t>& bytes) {
    paintKnownPicture();
    const PictureSnapshot before = takeSnapshot();
    const int64_t screenDrawn = canvasShowCount(ScreenCanvas);
    const int64_t pickerDrawn = canvasShowCount(PickerCanvas);

    fake.openAnswers.push_back(path);
    postMenuEvent(MenuOpen);
    runNextEvent();

    std::vector<FakeMessage> messages;
    // Builds the expected messages in the row's order, each naming the path.
    for (Message m : c.messages) messages.push_back(m == UnknownSize ? unknownSize(path) : errorRead(path));
    EXPECT_EQ(fake.messages, messages);
    PictureSnapshot expected = before;
    // Only the first leadingBytesReplaced bytes come from the file. For Short1000 bytes 0..999
    // change and the rest of the earlier picture stays.
    std::copy(bytes.begin(), bytes.begin() + c.leadingBytesReplaced, expected.image.begin());
    if (c.background == BackgroundZero) expected.background = 0;
    if (c.background == BackgroundFromFile) expected.background = 11;
    // The background's check mark shows the background the picture has now, whichever read set it.
    if (c.background != BackgroundKept) expected.checked = expected.background;
    // The directory moves to the file's folder only in rows where the screen redraws.
    if (c.screenRedrawn) expected.directory = folderDirectory();
    expectSnapshot(expected);
    // Each canvas must be drawn exactly once more, or not at all.
    EXPECT_EQ(canvasShowCount(ScreenCanvas), screenDrawn + (c.screenRedrawn ? 1 : 0));
    EXPECT_EQ(canvasShowCount(PickerCanvas), pickerDrawn + (c.loadedWhole ? 1 : 0));
}

// Exact2001 loads everything with no message and takes background 11. Long5000 warns about the
// size but still takes 2000 image bytes and byte 2000 as the background. Short rows take what
// exists and get background 0. Missing and Unopenable2001 change nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenCommand,
    ::testing::Values(
        OpenCase{"Exact2001", RegularFile, 2001, {}, 2000, BackgroundFromFile, true, true},
        OpenCase{"Short1000", RegularFile, 1000, {UnknownSize}, 1000, BackgroundZero, false, true},
        OpenCase{"Short2000", RegularFile, 2000, {UnknownSize}, 2000, BackgroundZero, false, true},
        OpenCase{"Long5000", RegularFile, 5000, {UnknownSize}, 2000, BackgroundFromFile, false, true},
        OpenCase{"Missing", NoSuchFile, 0, {UnknownSize, ErrorRead}, 0, BackgroundKept, false, false},
        OpenCase{"Unopenable2001", UnopenableFile, 2001, {ErrorRead, ErrorRead}, 0, BackgroundKept, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileCommands, OpenOfAFolderReportsBothReadsAndChangesNothing) {
    // A folder stands where the file would be, so both reads report and the picture stays as it
    // was.
    ASSERT_EQ(mkdir(at("pic.rawtext").c_str(), 0755), 0);
    paintKnownPicture();
    const PictureSnapshot before = takeSnapshot();
    fake.openAnswers.push_back(at("pic.rawtext"));
    installLoadedFile(session, openCommand(session));
    finishEvent();
    EXPECT_EQ(fake.messages, (std::vector<FakeMessage>{unknownSize(at("pic.rawtext")), errorRead(at("pic.rawtext"))}));
    expectSnapshot(before);
}

struct SaveName {
    const char* label;
    const char* typed;
    int32_t entry;
    const char* saved;
};

class SaveNames : public FileTest, public ::testing::WithParamInterface<SaveName> {};

// With entry 0 the last seven characters, lower-cased, must read "rawtext"; entry 1 takes the name as typed.
TEST_P(SaveNames, AppendsTheExtensionOnlyWhenAsked) {
    paintKnownPicture();
    std::vector<uint8_t> expected = currentImage();
    // The file must be the image followed by background byte 9 from paintKnownPicture.
    expected.push_back(9);
    fake.saveAnswers.push_back({at(GetParam().typed), GetParam().entry});
    postMenuEvent(MenuSave);
    runNextEvent();
    EXPECT_TRUE(fake.messages.empty());
    // The saved name must be the only entry.
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{GetParam().saved});
    EXPECT_TRUE(sameBytes(expected, readBytes(at(GetParam().saved))));
    EXPECT_EQ(session.lastDirectory, folderDirectory());
}

// OtherExtension's "pic.txt" does not end in "rawtext", so it gains ".rawtext". NoDot's
// "picrawtext" does end in it and stays as typed. "pic.RAWTEXT" matches once lower-cased.
INSTANTIATE_TEST_SUITE_P(Table, SaveNames,
                         ::testing::Values(SaveName{"Plain", "pic", 0, "pic.rawtext"},
                                           SaveName{"Extension", "pic.rawtext", 0, "pic.rawtext"},
                                           SaveName{"UpperCase", "pic.RAWTEXT", 0, "pic.RAWTEXT"},
                                           SaveName{"NoDot", "picrawtext", 0, "picrawtext"},
                                           SaveName{"OtherExtension", "pic.txt", 0, "pic.txt.rawtext"},
                                           SaveName{"AllFiles", "pic", 1, "pic"},
                                           SaveName{"AllFilesTxt", "pic.txt", 1, "pic.txt"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileCommands, SaveOfABareShortNameGoesToTheCurrentDirectory) {
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // "ab" is shorter than seven characters and gains the extension. It has no folder part, so it
    // lands in the current directory and lastDirectory stays empty.
    fake.saveAnswers.push_back({"ab", 0});
    saveCommand(session);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"ab.rawtext"});
    EXPECT_EQ(readBytes(at("ab.rawtext")).size(), 2001u);
    EXPECT_EQ(session.lastDirectory, "");
}

enum SaveTarget {
    NewFile,
    EmptyFile,
    EarlierPicture,
    ReadOnlyFile,
    ReadOnlyFolder,
    FileInReadOnlyFolder,
    FolderNamedLikeFile,
    FullDisk
};

struct SaveCase {
    const char* label;
    SaveTarget target;
    bool answerYes;
    bool asked;
    bool errorWrite;
    bool replaced;  // the target holds the new 2001 bytes afterwards
};

class SaveOver : public FileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOver, AsksReportsAndKeepsTheEarlierFileUnlessReplaced) {
    const SaveCase& c = GetParam();
    std::string path = at("pic.rawtext");
    std::vector<uint8_t> earlier;
    switch (c.target) {
        case NewFile: break;
        // An existing file of zero bytes, so earlier stays empty.
        case EmptyFile: writeBytes(path, earlier); break;
        case EarlierPicture:
        // Same earlier file as EarlierPicture; the size limit is added just before the save.
        case FullDisk:
            earlier = patternBytes(2001, 41);
            writeBytes(path, earlier);
            break;
        case ReadOnlyFile:
            earlier = patternBytes(2001, 42);
            writeBytes(path, earlier);
            ASSERT_EQ(chmod(path.c_str(), 0444), 0);
            break;
        case ReadOnlyFolder:
            ASSERT_EQ(mkdir(at("locked").c_str(), 0755), 0);
            ASSERT_EQ(chmod(at("locked").c_str(), 0555), 0);
            path = at("locked/pic.rawtext");
            break;
        case FileInReadOnlyFolder:  // the file itself may be written
            ASSERT_EQ(mkdir(at("locked").c_str(), 0755), 0);
            path = at("locked/pic.rawtext");
            earlier = patternBytes(2001, 46);
            writeBytes(path, earlier);
            // The folder is locked only after the file is written into it.
            ASSERT_EQ(chmod(at("locked").c_str(), 0555), 0);
            break;
        case FolderNamedLikeFile: ASSERT_EQ(mkdir(path.c_str(), 0755), 0); break;
    }
    paintKnownPicture();
    std::vector<uint8_t> picture = currentImage();
    picture.push_back(9);
    // Taken after setup, so it includes whatever each case created.
    const std::vector<std::string> entries = folderEntries(folder);

    // One yes/no answer is queued in every case; asked says whether the question must actually
    // appear.
    fake.yesNoAnswers.push_back(c.answerYes);
    fake.saveAnswers.push_back({path, 0});
    // 500 bytes is below the 2001 a picture needs, so the write fails partway.
    if (c.target == FullDisk) limitFileSize(500);
    saveCommand(session);
    limitFileSize(-1);

    std::vector<FakeMessage> messages;
    if (c.asked) messages.push_back(overwriteQuestion());
    if (c.errorWrite) messages.push_back(errorWrite(path));
    EXPECT_EQ(fake.messages, messages);
    // session.lastDirectory moves once the file is created, even if writing it fails afterwards.
    const bool created = c.replaced || c.target == FullDisk;
    // Otherwise it must still be "/before/".
    EXPECT_EQ(session.lastDirectory, created ? directoryPart(path) : "/before/");
    if (c.replaced) {
        EXPECT_TRUE(sameBytes(picture, readBytes(path)));
    } else if (c.target == FolderNamedLikeFile) {
        struct stat status;
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
    } else if (c.target == ReadOnlyFolder || c.target == NewFile) {
        EXPECT_FALSE(pathExists(path));
    } else {
        EXPECT_TRUE(sameBytes(earlier, readBytes(path)));
    }
    if (c.target == NewFile) {
        EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"pic.rawtext"});
    } else {
        // Only NewFile adds an entry; every other case must leave the listing exactly as before.
        EXPECT_EQ(folderEntries(folder), entries) << "no temporary file is left";
    }
    EXPECT_EQ(leftBackups(), std::vector<std::string>{});
}

// ReadOnlyFile is asked and then reports a write error. ReadOnlyFolder and FolderNamedLikeFile are
// not asked but report one. FileInReadOnlyFolder is asked and replaced even though the folder
// takes no new names.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveOver,
    ::testing::Values(SaveCase{"NewFile", NewFile, true, false, false, true},
                      SaveCase{"EmptyFileNo", EmptyFile, false, true, false, false},
                      SaveCase{"EmptyFileYes", EmptyFile, true, true, false, true},
                      SaveCase{"EarlierPictureNo", EarlierPicture, false, true, false, false},
                      SaveCase{"EarlierPictureYes", EarlierPicture, true, true, false, true},
                      SaveCase{"ReadOnlyFile", ReadOnlyFile, true, true, true, false},
                      SaveCase{"ReadOnlyFolder", ReadOnlyFolder, true, false, true, false},
                      SaveCase{"FileInReadOnlyFolder", FileInReadOnlyFolder, true, true, false, true},
                      SaveCase{"FolderNamedLikeFile", FolderNamedLikeFile, true, false, true, false},
                      SaveCase{"FullDisk", FullDisk, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileCommands, ReplacedFileKeepsItsPermissions) {
    writeBytes(at("pic.rawtext"), patternBytes(2001, 43));
    ASSERT_EQ(chmod(at("pic.rawtext").c_str(), 0640), 0);
    // Only the save name is queued; the expected messages still include the overwrite question.
    fake.saveAnswers.push_back({at("pic.rawtext"), 0});
    saveCommand(session);
    EXPECT_EQ(fake.messages, std::vector<FakeMessage>{overwriteQuestion()});
    EXPECT_EQ(permissionsOf(at("pic.rawtext")), 0640u);
}

// Bytes the editor never writes itself (colour 30, background 200) survive a save and a load.
TEST_F(FileCommands, SaveThenLoadRestoresEveryByte) {
    // Colours follow the 1000 codes, so cell 7's colour 30 is file byte 1007, and the background
    // 200 is byte 2000.
    const std::vector<uint8_t> image = patternBytes(2000, 44);
    setPictureImage(image.data(), image.size());
    shownScreen(session).colours[7] = 30;
    shownScreen(session).background = 200;
    const std::vector<uint8_t> saved = currentImage();
    fake.saveAnswers.push_back({at("pic"), 0});
    saveCommand(session);
    const std::vector<uint8_t> file = readBytes(at("pic.rawtext"));
    ASSERT_EQ(file.size(), 2001u);
    EXPECT_EQ(file[1007], 30);
    EXPECT_EQ(file[2000], 200);

    // Clears the screen so the drop, not the earlier state, must restore the bytes.
    clearScreen(session);

    finishEvent();
    // The background and the directory are changed before the drop so its effect on each can be
    // seen.
    shownScreen(session).background = 3;
    updateModeMenu();
    session.lastDirectory = "/before/";
    postDropEvent(at("pic.rawtext"));
    runNextEvent();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(sameBytes(saved, currentImage()));
    EXPECT_EQ(shownScreen(session).colours[7], 30);
    EXPECT_EQ(shownScreen(session).background, 200);
    EXPECT_EQ(checkedBackground(), -1);
    EXPECT_EQ(session.lastDirectory, folderDirectory());

    // A second save must give the same bytes as the first file.
    fake.saveAnswers.push_back({at("again.rawtext"), 0});
    saveCommand(session);
    EXPECT_TRUE(sameBytes(file, readBytes(at("again.rawtext"))));
}

TEST_F(FileCommands, SaveDialogStartsWhereTheLastFileWasLoaded) {
    writeBytes(at("pic.rawtext"), patternBytes(2001, 45));
    fake.openAnswers.push_back(at("pic.rawtext"));
    // The file is loaded by a direct call to openCommand, so dialogCalls[1] is the save dialog.
    installLoadedFile(session, openCommand(session));
    finishEvent();
    saveCommand(session);
    ASSERT_EQ(fake.dialogCalls.size(), 2u);
    EXPECT_EQ(fake.dialogCalls[1].startDirectory, folderDirectory());
}
