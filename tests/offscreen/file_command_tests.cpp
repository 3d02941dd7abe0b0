// Open and Save on the real window: real files in a temporary folder, the real file dialogs and
// message boxes answered from a timer, the commands raised by the menu items and the shortcuts.
#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "app/menu_bar.h"
#include "dialog_answers.h"
#include "picture_bytes.h"
#include "file/raw_text_file.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace {

// How a command is raised: its menu item, or its Control shortcut on the window.
enum class Way { MenuItem, Shortcut };

// Gives gtest a readable name for the parameter in failure messages.
void PrintTo(Way way, std::ostream* os) { *os << (way == Way::MenuItem ? "menu item" : "shortcut"); }

// The shortcut path turns MenuOpen into Control+O and any other id into Control+S, then routes the
// queued events so the command runs before choose() returns.
void choose(int32_t id, Way way) {
    if (way == Way::Shortcut) {
        QTest::keyClick(mainWindow, id == MenuOpen ? Qt::Key_O : Qt::Key_S, Qt::ControlModifier);
        routeQueuedEvents();
    } else {
        chooseMenuItem(id);
    }
}

// `size` bytes: codes 0, 7, 14 ... , then colours 0..15 repeating, then `background`.
QByteArray sample(int size, uint8_t background) {
    // Bytes beyond the colours, other than the background byte, stay 0.
    QByteArray bytes(size, 0);
    // Codes wrap when cast to char: byte 40 is 280, which is stored as 24.
    for (int i = 0; i < size && i < CellCount; ++i) bytes[i] = char(i * 7);
    for (int i = CellCount; i < size && i < PictureImageBytes; ++i) bytes[i] = char(i % 16);
    if (size > PictureImageBytes) bytes[PictureImageBytes] = char(background);
    return bytes;
}

// "" when equal; otherwise where they part, readable in a failure.
std::string difference(const QByteArray& got, const QByteArray& expected) {
    // For example, when got ends early but matches as far as it goes, the first difference is
    // reported at got's size.
    if (got == expected) return "";
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size()) + ", first difference at " +
           std::to_string(at);
}

// Returns the first of the 16 background items that is checked, or -1 when none is.
int checkedBackground() {
    for (int n = 0; n < 16; ++n)
        if (menuChecked(MenuBackgroundBase + n)) return n;
    return -1;
}

// Redraw counts are measured against the counts taken in SetUp, so drawing done before the test
// does not count.
class QtFileCommand : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // An ASSERT failing here skips the test body.
        ASSERT_TRUE(folder.isValid());
        screenShown = canvasShowCount(ScreenCanvas);
        pickerShown = canvasShowCount(PickerCanvas);
    }
    QString path(const char* name) const { return folder.filePath(name); }
    int64_t screenRedraws() const { return canvasShowCount(ScreenCanvas) - screenShown; }
    int64_t pickerRedraws() const { return canvasShowCount(PickerCanvas) - pickerShown; }

    QTemporaryDir folder;
    int64_t screenShown = 0;
    int64_t pickerShown = 0;
};

class QtFileCommandOpen : public QtFileCommand, public ::testing::WithParamInterface<Way> {};

TEST_P(QtFileCommandOpen, LoadsAWholePictureAndRedrawsBothViewsWithoutAMessage) {
    // A whole file with background byte 3, which the window must then show and check in its menu.
    const QByteArray file = sample(RawTextFileSize, 3);
    writeFile(path("whole.rawtext"), file);
    typeIntoNextFileDialog(path("whole.rawtext"));
    choose(MenuOpen, GetParam());

    // A successful open leaves only the file dialog in the record, with no message box after it.
    EXPECT_EQ(seenDialogLines(), (std::vector<std::string>{"Please choose file to load: " + QDir::currentPath().toStdString()}))
        << "the dialog starts in the current folder, and no message follows it";
    EXPECT_EQ(difference(pictureBytes(), file), "");
    EXPECT_EQ(shownScreen(session).background, 3);
    EXPECT_EQ(checkedBackground(), 3);
    EXPECT_EQ(screenRedraws(), 1);
    EXPECT_EQ(pickerRedraws(), 1);
    // lastDirectory takes the folder of the chosen file, ending in a slash.
    EXPECT_EQ(session.lastDirectory, folder.path().toStdString() + "/");
    EXPECT_EQ(windowTitle(), "Tegrel 0.9");
}

INSTANTIATE_TEST_SUITE_P(Raised, QtFileCommandOpen, ::testing::Values(Way::MenuItem, Way::Shortcut),
                         [](const auto& info) { return info.param == Way::MenuItem ? "ByMenuItem" : "ByControlO"; });

// Opening a 1000-byte file must show a warning, replace the codes, keep the colours and redraw
// only the screen view, not the picker.
TEST_F(QtFileCommand, OpenOfAThousandBytesWarnsThenReplacesOnlyTheCodes) {
    const QByteArray file = sample(1000, 0);
    writeFile(path("codes.rawtext"), file);
    const QByteArray before = pictureBytes();
    typeIntoNextFileDialog(path("codes.rawtext"));
    // The warning box shows after the file dialog, so its answer is queued second.
    pressOnNextBox(QMessageBox::Ok);
    choose(MenuOpen, Way::MenuItem);

    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].title, "Readfile");
    EXPECT_EQ(seenDialogs()[1].text, "Unkn filesize " + path("codes.rawtext"));
    EXPECT_EQ(seenDialogs()[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(seenDialogs()[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(difference(pictureBytes().left(CellCount), file), "");
    EXPECT_EQ(difference(pictureBytes().mid(CellCount, CellCount), before.mid(CellCount, CellCount)), "")
        << "colours unchanged";
    EXPECT_EQ(shownScreen(session).background, 0);
    EXPECT_EQ(checkedBackground(), 0) << "the check mark follows the background the file gave";
    EXPECT_EQ(screenRedraws(), 1);
    EXPECT_EQ(pickerRedraws(), 0);
    EXPECT_EQ(session.lastDirectory, folder.path().toStdString() + "/");
}

// A missing name gives two messages in a row, so two Ok answers are queued after the file dialog's
// answer.
TEST_F(QtFileCommand, OpenOfAMissingNameShowsBothMessagesAndChangesNothing) {
    const std::string startDirectory = session.lastDirectory;
    const QByteArray before = pictureBytes();
    typeIntoNextFileDialog(path("missing.rawtext"));
    pressOnNextBox(QMessageBox::Ok);
    pressOnNextBox(QMessageBox::Ok);
    choose(MenuOpen, Way::MenuItem);

    const std::string missing = path("missing.rawtext").toStdString();
    EXPECT_EQ(seenDialogLines(), (std::vector<std::string>{"Please choose file to load: " + QDir::currentPath().toStdString(),
                                                           "Readfile: Unkn filesize " + missing,
                                                           "Readfile: Error read " + missing}));
    EXPECT_EQ(difference(pictureBytes(), before), "");
    // Background 6 stays checked, and lastDirectory and the picture stay as they were.
    EXPECT_EQ(checkedBackground(), 6);
    EXPECT_EQ(session.lastDirectory, startDirectory);
    EXPECT_EQ(screenRedraws(), 0);
    EXPECT_EQ(pickerRedraws(), 0);
}

class QtFileCommandSave : public QtFileCommand, public ::testing::WithParamInterface<Way> {};

TEST_P(QtFileCommandSave, TypedNameGetsTheExtensionAndHoldsThePicture) {
    // Changes one cell and the background so the saved bytes are known to come from the current
    // picture.
    shownScreen(session).codes[41] = 81;
    shownScreen(session).colours[41] = 2;
    shownScreen(session).background = 11;
    session.lastDirectory = folder.path().toStdString() + "/";
    // Only "pic" is typed; the command must add ".rawtext" and save into lastDirectory, where the
    // dialog started.
    typeIntoNextFileDialog("pic");
    choose(MenuSave, GetParam());

    EXPECT_EQ(seenDialogLines(), (std::vector<std::string>{"Please choose file to save: " + folder.path().toStdString()}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"pic.rawtext"});
    const QByteArray saved = contentsOf(path("pic.rawtext"));
    EXPECT_EQ(saved.size(), RawTextFileSize);
    EXPECT_EQ(difference(saved, pictureBytes()), "");
    EXPECT_EQ(screenRedraws(), 0);
    EXPECT_EQ(pickerRedraws(), 0);
}

INSTANTIATE_TEST_SUITE_P(Raised, QtFileCommandSave, ::testing::Values(Way::MenuItem, Way::Shortcut),
                         [](const auto& info) { return info.param == Way::MenuItem ? "ByMenuItem" : "ByControlS"; });

class QtFileCommandOverwrite : public QtFileCommand, public ::testing::WithParamInterface<QMessageBox::StandardButton> {};

TEST_P(QtFileCommandOverwrite, AsksFirstAndOnlyYesReplacesTheFile) {
    session.lastDirectory = folder.path().toStdString() + "/";
    typeIntoNextFileDialog("pic");
    // The first save creates the file without a question, and its contents are kept as the
    // reference.
    choose(MenuSave, Way::MenuItem);
    const QByteArray first = contentsOf(path("pic.rawtext"));
    ASSERT_EQ(first.size(), RawTextFileSize);

    shownScreen(session).codes[0] = 1;
    shownScreen(session).background = 2;
    // Makes the picture differ from the saved file, so that the check after No or Yes can tell the
    // two apart.
    ASSERT_NE(difference(pictureBytes(), first), "");
    typeIntoNextFileDialog("pic");
    pressOnNextBox(GetParam());
    choose(MenuSave, Way::MenuItem);

    // Three dialogs were seen: the first save's file dialog, the second save's file dialog and the
    // overwrite question.
    ASSERT_EQ(seenDialogs().size(), 3u);
    const SeenDialog& question = seenDialogs()[2];
    EXPECT_EQ(question.title, "File exists");
    EXPECT_EQ(question.text, "Overwrite?");
    EXPECT_EQ(question.icon, QMessageBox::NoIcon);
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.defaultButton, QMessageBox::Yes);
    // Yes must write the current picture; No must leave the first save's bytes in place.
    EXPECT_EQ(difference(contentsOf(path("pic.rawtext")), GetParam() == QMessageBox::Yes ? pictureBytes() : first), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, QtFileCommandOverwrite, ::testing::Values(QMessageBox::No, QMessageBox::Yes),
                         [](const auto& info) { return info.param == QMessageBox::Yes ? "Yes" : "No"; });

class QtFileCommandCancel : public QtFileCommand, public ::testing::WithParamInterface<int32_t> {};

TEST_P(QtFileCommandCancel, DoesNothingAndShowsNoMessage) {
    session.lastDirectory = folder.path().toStdString() + "/";
    const QByteArray before = pictureBytes();
    cancelNextFileDialog();
    choose(GetParam(), Way::MenuItem);

    // A cancel must show no message, write no file, leave the picture and lastDirectory as they
    // were, and redraw nothing.
    EXPECT_EQ(seenDialogs().size(), 1u) << "the file dialog only";
    EXPECT_EQ(difference(pictureBytes(), before), "");
    EXPECT_EQ(checkedBackground(), 6);
    EXPECT_EQ(session.lastDirectory, folder.path().toStdString() + "/");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(screenRedraws(), 0);
    EXPECT_EQ(pickerRedraws(), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherDialog, QtFileCommandCancel, ::testing::Values(MenuOpen, MenuSave),
                         [](const auto& info) { return info.param == MenuOpen ? "Open" : "Save"; });

}  // namespace
