// File names that are not UTF-8 on the real Qt layer: Qt shows them with replacement characters, yet
// the dialogs and drops hand the program the system's own bytes, and message boxes show them as given.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWindow>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "app/menu_bar.h"
#include "dialog_answers.h"
#include "file/raw_text_file.h"
#include "app/editor_session.h"
#include "support/picture_image.h"
#include "platform/dialogs.h"
#include "platform/qt_file_names.h"
#include "file_system/user_folders.h"

namespace {

const char* const Filter = "Raw Text (*.rawtext)|*.rawtext|All files (*.*)|*.*";

// A picture file of 2001 bytes whose every byte is `value`.
std::string picture(uint8_t value) { return std::string(RawTextFileSize, char(value)); }

// The picture files are written with POSIX calls on the raw byte path, because a QString cannot
// hold names whose bytes are not UTF-8. An ASSERT failure here ends only this helper, and the
// calling test goes on.
void writeRaw(const std::string& path, const std::string& bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0) << path;
    ASSERT_EQ(write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    close(file);
}

// Gives "<missing>" when the file cannot be opened, so a comparison against picture bytes fails
// and shows a readable value. One read of up to 4096 bytes covers a 2001-byte picture file, and a
// read error gives an empty string.
std::string readRaw(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY);
    if (descriptor < 0) return "<missing>";
    std::string bytes(4096, '\0');
    const ssize_t got = read(descriptor, bytes.data(), bytes.size());
    close(descriptor);
    bytes.resize(got > 0 ? size_t(got) : 0);
    return bytes;
}

// Holds the editor's image bytes followed by its background byte, the same layout that picture()
// fills. The two can then be compared whole with ==.
std::string currentPictureFile() {
    const std::vector<uint8_t> image = currentImage();
    std::string bytes(image.begin(), image.end());
    bytes += char(shownScreen(session).background);
    return bytes;
}

// Each test gets its own temporary folder. `base` is that folder's path as local bytes, and
// `lastDirectory` is set to it with a trailing slash so that the file dialogs start there.
class NamesNotUtf8 : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // encodeName turns the QString path into local 8-bit bytes, the form the program's own
        // paths take. at() and folderNames() then work on bytes only.
        base = QFile::encodeName(folder.path()).toStdString();
        session.lastDirectory = base + "/";
    }
    // Qt cannot remove names it cannot hold, so they go by their bytes.
    void TearDown() override {
        // unlink removes plain files. When it fails, the entry is taken to be a folder: its
        // entries are removed with rmdir, then the folder itself. This clears the one level of
        // nesting that the folder test makes.
        for (const std::string& name : folderNames(base)) {
            const std::string path = at(name);
            if (unlink(path.c_str()) != 0) {
                for (const std::string& inner : folderNames(path)) rmdir((path + "/" + inner).c_str());
                rmdir(path.c_str());
            }
        }
        DialogTest::TearDown();
    }
    std::string at(const std::string& name) const { return base + "/" + name; }
    // How Qt shows a name: each byte that is not UTF-8 as a replacement character.
    static QString shown(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

    // The member is declared before `base` and deletes its folder when the fixture is destroyed.
    // By then TearDown has already emptied the folder by bytes.
    QTemporaryDir folder;
    std::string base;
};

// These bytes are not valid UTF-8, so decodeName gives replacement characters for them. The first
// test asserts this before it relies on it.
const std::string Latin1Name = "Bild \xFC\xE4.rawtext";

// The dialog is answered with the shown name, which is lossy. The returned path must still be the
// file's own bytes, not the UTF-8 of the QString the dialog held.
TEST_F(NamesNotUtf8, OpenDialogReturnsTheFilesOwnBytes) {
    writeRaw(at(Latin1Name), picture(1));
    ASSERT_TRUE(shown(Latin1Name).contains(QChar::ReplacementCharacter)) << "Qt cannot hold this name";
    pickInNextFileDialog(shown(Latin1Name));
    EXPECT_EQ(openFileDialog("Open", base + "/", Filter), at(Latin1Name));
}

TEST_F(NamesNotUtf8, OpenCommandLoadsThePictureWithoutAMessage) {
    writeRaw(at(Latin1Name), picture(5));
    pickInNextFileDialog(shown(Latin1Name));
    chooseMenuItem(MenuOpen);
    // The file dialog itself is counted in seenDialogs, so a size of 1 means that no error box
    // followed the open.
    EXPECT_EQ(seenDialogs().size(), 1u) << "the dialog, and no message after it";
    EXPECT_TRUE(currentPictureFile() == picture(5)) << "the picture loaded";
    EXPECT_EQ(session.lastDirectory, base + "/");
}

// An "Overwrite?" question shows that the program found the existing file under its real bytes. A
// wrong name would instead make a second file, which the last check rules out.
TEST_F(NamesNotUtf8, SaveReplacesTheChosenFileAndMakesNoOther) {
    writeRaw(at(Latin1Name), picture(2));
    pickInNextFileDialog(shown(Latin1Name));
    // The Yes answer is queued before the menu command so that it answers the overwrite box the
    // Save raises.
    pressOnNextBox(QMessageBox::Yes);
    chooseMenuItem(MenuSave);
    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].text, "Overwrite?") << "the file the user chose is the one that exists";
    EXPECT_TRUE(readRaw(at(Latin1Name)) == currentPictureFile()) << "the file holds the picture";
    EXPECT_EQ(folderNames(base), std::vector<std::string>{Latin1Name}) << "no second file, no temporary file";
}

// The two files differ in one byte, and each such byte decodes to the same replacement character.
// The dialog must give back the bytes of the typed text, the replacement character encoded, rather
// than picking either file.
TEST_F(NamesNotUtf8, TwoNamesShownAlikeAreNotGuessedBetween) {
    writeRaw(at("twin\xFF.rawtext"), picture(3));
    writeRaw(at("twin\xFE.rawtext"), picture(4));
    pickInNextFileDialog("twin" + QString(QChar::ReplacementCharacter) + ".rawtext");
    EXPECT_EQ(openFileDialog("Open", base + "/", Filter), at("twin\xEF\xBF\xBD.rawtext")) << "the name as typed";
}

TEST_F(NamesNotUtf8, DialogStartsInTheNearestFolderQtCanShow) {
    // The outer folder's name cannot be decoded by Qt, and the start path lies inside it. The
    // dialog is expected to open at the test folder, the nearest ancestor whose name Qt can show.
    const std::string inner = at("Ordner \xE9t\xE9") + "/deeper";
    ASSERT_EQ(mkdir(at("Ordner \xE9t\xE9").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(inner.c_str(), 0755), 0);
    cancelNextFileDialog();
    EXPECT_EQ(openFileDialog("Open", inner + "/", Filter), "");
    ASSERT_EQ(seenDialogs().size(), 1u);
    // For a file dialog, SeenDialog.text holds the folder it started in.
    EXPECT_EQ(seenDialogs()[0].text, folder.path());
}

// Drops as another program sends them: a text/uri-list whose percent escapes spell the name's bytes.
std::vector<Event> dropUriList(const QByteArray& uriList) {
    // The mime data lives on this stack frame and outlives both sendEvent calls, which deliver
    // synchronously.
    QMimeData mime;
    mime.setData("text/uri-list", uriList);
    QWindow* window = mainWindow->windowHandle();
    // Canvas point (200, 200) is mapped into main-window coordinates, so the drop lands on the
    // screen canvas.
    const QPoint over = canvasWidgets[ScreenCanvas]->mapTo(mainWindow, QPoint(200, 200));
    // The enter event is sent before the drop, as in a real drag, so the window sees the drag
    // start before the drop arrives.
    QDragEnterEvent enter(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // The events the drop queued are returned without being routed, so a test can inspect them or
    // post them itself.
    return takeQueuedEvents();
}

TEST_F(NamesNotUtf8, ADropCarriesTheBytesOfEachName) {
    // Passing "/" keeps path separators as they are while every other unsafe byte of the temporary
    // path is escaped, so the URL is valid whatever the folder is called.
    const QByteArray encoded = QFile::encodeName(folder.path()).toPercentEncoding("/");
    const std::vector<Event> events =
        dropUriList("file://" + encoded + "/Bild%20%FC%E4.rawtext\r\nfile://" + encoded + "/ok%C3%A9.rawtext\r\n");
    // Both URI lines, separated by CRLF as text/uri-list uses, give one event. Its dropText joins
    // the byte paths with "\n" in drop order, and the escapes of both lines come back as the raw
    // bytes.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].dropText, at(Latin1Name) + "\n" + at("ok\xC3\xA9.rawtext"));
}

// The queued drop event is posted and routed as the event loop would route it. It must load the
// file with no message box.
TEST_F(NamesNotUtf8, ADroppedPictureLoads) {
    writeRaw(at(Latin1Name), picture(7));
    const std::vector<Event> events =
        dropUriList("file://" + QFile::encodeName(folder.path()).toPercentEncoding("/") + "/Bild%20%FC%E4.rawtext\r\n");
    ASSERT_EQ(events.size(), 1u);
    postEvent(events[0]);
    routeQueuedEvents();
    EXPECT_TRUE(seenDialogs().empty()) << "no message";
    EXPECT_TRUE(currentPictureFile() == picture(7)) << "the picture loaded";
}

// For names Qt can hold, the dropped path is what Qt itself makes of the URL.
TEST(DroppedUrl, MatchesQtForNamesQtCanHold) {
    // The cases cover a plain name, an escaped space, an escaped '%', a URL with a host, and the
    // root. For each, localFilePath must equal Qt's own toLocalFile put through encodeName.
    for (const char* url : {"file:///tmp/a.rawtext", "file:///tmp/two%20words.rawtext", "file:///tmp/%C3%A4%25.rawtext",
                            "file://server/share/pic.rawtext", "file:///"}) {
        const QUrl parsed(url);
        EXPECT_EQ(localFilePath(parsed), QFile::encodeName(parsed.toLocalFile()).toStdString()) << url;
    }
}

TEST_F(NamesNotUtf8, MessageBoxShowsTheNameAsGiven) {
    pressOnNextBox(QMessageBox::Ok);
    // The message is given as bytes. Each byte that is not UTF-8 is shown as backslash, x and two
    // hex digits, so "\\xFC" in the expected text is four visible characters.
    showMessage("Readfile", "Unkn filesize " + at(Latin1Name));
    ASSERT_EQ(seenDialogs().size(), 1u);
    EXPECT_EQ(seenDialogs()[0].text, "Unkn filesize " + folder.path() + "/Bild \\xFC\\xE4.rawtext");
}

// Whatever the bytes, Qt receives text it takes as valid: no replacement character is ever shown.
TEST(DisplayText, NeverHoldsAReplacementCharacter) {
    // Each string is passed to displayText separately. The failure message prints the converted
    // text, so the string that breaks the rule can be seen.
    const std::string names[] = {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",
                                 "a\xE2\x82", "\x80\x80", "\xEF\xBF\xBE \xF4\x8F\xBF\xBF", "\xC3\xA4\xE2\x82\xAC"};
    for (const std::string& name : names)
        EXPECT_FALSE(displayText(name).contains(QChar::ReplacementCharacter)) << displayText(name).toStdString();
}

}  // namespace
