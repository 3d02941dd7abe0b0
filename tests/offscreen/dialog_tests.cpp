// Real message boxes and file dialogs, answered from a timer inside their own loops.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dialog_answers.h"
#include "app/editor_session.h"
#include "app/loaded_files.h"
#include "app/event_loop.h"
#include "offscreen_fixture.h"
#include "file/raw_text_file.h"
#include "platform/dialogs.h"

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool modal = false;
    QWidget* parent = nullptr;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Records the box and presses `button` on it.
void pressOnNextBox(SeenBox* seen, QMessageBox::StandardButton button) {
    answerNextDialog([seen, button](QWidget* dialog) {
        QMessageBox* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->modal = box->isModal();
        seen->parent = box->parentWidget();
        seen->defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        box->button(button)->click();
    });
}

TEST_F(QtProgramTest, MessageBoxShowsCaptionAndTextWithoutIconAndReturnsOnOk) {
    SeenBox seen;
    pressOnNextBox(&seen, QMessageBox::Ok);
    showMessage("Readfile", "Unkn filesize /tmp/x");
    EXPECT_EQ(seen.title, "Readfile");
    EXPECT_EQ(seen.text, "Unkn filesize /tmp/x");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.parent, mainWindow);
}

// Text that looks like markup is shown as it is: the label shows the tags and does not make "x" bold.
struct LiteralCase {
    const char* name;
    bool question;
};

// Answers the next message box with `button`, noting the text its label shows and how it reads it.
void readNextBox(QString& shown, Qt::TextFormat& format, QMessageBox::StandardButton button) {
    answerNextDialog([&shown, &format, button](QWidget* dialog) {
        QLabel* label = dialog->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        shown = label->text();
        format = label->textFormat();
        static_cast<QMessageBox*>(dialog)->button(button)->click();
    });
}

const LiteralCase LiteralCases[] = {{"Message", false}, {"Question", true}};

class LiteralText : public QtProgramTest, public ::testing::WithParamInterface<LiteralCase> {};

TEST_P(LiteralText, PathThatLooksLikeMarkupIsShownAsTyped) {
    const QString text = "Unkn filesize /tmp/<b>x</b>.rawtext";
    ASSERT_TRUE(Qt::mightBeRichText(text)) << "Qt would take this for rich text";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    readNextBox(shown, format, GetParam().question ? QMessageBox::No : QMessageBox::Ok);
    if (GetParam().question)
        askYesNo("File exists", text.toStdString());
    else
        showMessage("Readfile", text.toStdString());
    EXPECT_EQ(shown, text);
    EXPECT_EQ(format, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(EveryBox, LiteralText, ::testing::ValuesIn(LiteralCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtProgramTest, FailedLoadNamesAPathThatLooksLikeMarkupLiterally) {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    readNextBox(shown, format, QMessageBox::Ok);
    installLoadedFile(session, loadScreenFile(session, "/tmp/<b>x</b>.rawtext"));
    finishEvent();
    EXPECT_EQ(shown, "Unkn filesize /tmp/<b>x</b>.rawtext");
    EXPECT_EQ(format, Qt::PlainText);
}

struct QuestionCase {
    const char* name;
    QMessageBox::StandardButton pressed;
    bool answer;
};

const QuestionCase QuestionCases[] = {{"Yes", QMessageBox::Yes, true}, {"No", QMessageBox::No, false}};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class Question : public QtProgramTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, ReturnsTheButtonPressedWithYesTheDefault) {
    SeenBox seen;
    pressOnNextBox(&seen, GetParam().pressed);
    EXPECT_EQ(askYesNo("File exists", "Overwrite?"), GetParam().answer);
    EXPECT_EQ(seen.title, "File exists");
    EXPECT_EQ(seen.text, "Overwrite?");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
}

INSTANTIATE_TEST_SUITE_P(Buttons, Question, ::testing::ValuesIn(QuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

const char* const Filter = "Raw Text (*.rawtext)|*.rawtext|All files (*.*)|*.*";

struct SeenFileDialog {
    QString title;
    QString directory;
    QStringList filters;
    QString selectedFilter;
    QString acceptLabel;
};

// Types `name` into the next file dialog, chooses filter `entry` and presses its accept button.
void typeIntoNextFileDialog(SeenFileDialog* seen, const QString& name, int entry) {
    answerNextDialog([seen, name, entry](QWidget* widget) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        seen->title = dialog->windowTitle();
        seen->directory = dialog->directory().absolutePath();
        seen->filters = dialog->nameFilters();
        seen->selectedFilter = dialog->selectedNameFilter();
        dialog->selectNameFilter(dialog->nameFilters().value(entry));
        QLineEdit* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(fileName, nullptr);
        fileName->clear();
        QTest::keyClicks(fileName, name);
        QPushButton* accept = fileDialogAcceptButton(dialog);
        ASSERT_NE(accept, nullptr);
        seen->acceptLabel = accept->text();
        // A question about the typed name would keep the dialog open: answer it and fail.
        QTimer::singleShot(50, [] {
            if (QMessageBox* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the dialog asked: " << question->text().toStdString();
                question->reject();
                if (QDialog* asker = qobject_cast<QDialog*>(question->parentWidget())) asker->reject();
            }
        });
        accept->click();
    });
}

void cancelNextFileDialog() {
    answerNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
}

TEST_F(QtProgramTest, OpenDialogReturnsATypedNameOfAFileThatDoesNotExist) {
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    SeenFileDialog seen;
    typeIntoNextFileDialog(&seen, "missing.rawtext", 0);
    const std::string path = openFileDialog("Open", folder.path().toStdString() + "/", Filter);
    EXPECT_EQ(path, (folder.path() + "/missing.rawtext").toStdString());
    EXPECT_EQ(seen.title, "Open");
    EXPECT_EQ(seen.directory, folder.path());
    EXPECT_EQ(seen.filters, (QStringList{"Raw Text (*.rawtext)", "All files (*)"}));
    EXPECT_EQ(seen.selectedFilter, "Raw Text (*.rawtext)");
    EXPECT_EQ(seen.acceptLabel, "Open");
    EXPECT_EQ(QDir::currentPath(), before);
}

// Types `name` into the file-name field of the file dialog, as a user does: once the dialog has the focus
// (Qt follows typing in the list of files only then). The offscreen platform does not give a dialog the
// focus back when a box over it closes, so the test does, as a user's click would.
void typeFileName(QFileDialog* dialog, const QString& name) {
    dialog->activateWindow();
    // A loaded machine (a sanitized build beside other work) can take seconds to hand the focus over.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 10000));
    QLineEdit* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(fileName, nullptr);
    fileName->setFocus();
    ASSERT_TRUE(fileName->hasFocus());
    fileName->selectAll();
    QTest::keyClicks(fileName, name);
}

// After a failed step the name may still be one the dialog refuses, with a box nobody answers: the dialog is
// cancelled instead, so the test fails rather than waits for ever.
void pressOpen(QFileDialog* dialog) {
    if (testing::Test::HasFatalFailure()) return dialog->reject();
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->click();
}

// Answers the file dialog with a name in a folder that does not exist, takes the warning it shows,
// then gives the still open dialog to `then`.
void typeNameInMissingFolderThen(QString* warning, bool* stayedOpen, std::function<void(QFileDialog*)> then) {
    answerNextDialog([=](QWidget* widget) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        typeFileName(dialog, "nosuchfolder/pic.rawtext");
        // The warning shows inside the press of Open, in its own loop.
        answerNextDialog([=](QWidget* box) {
            QMessageBox* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr) << "expected a warning, got " << box->windowTitle().toStdString();
            *warning = message->text();
            message->button(QMessageBox::Ok)->click();
        });
        pressOpen(dialog);
        *stayedOpen = dialog->isVisible();
        answerNextDialog([then](QWidget* again) { then(qobject_cast<QFileDialog*>(again)); });
    });
}

TEST_F(QtProgramTest, OpenDialogRefusesANameInAFolderThatDoesNotExistAndStaysOpen) {
    QTemporaryDir folder;
    QString warning;
    bool stayedOpen = false;
    typeNameInMissingFolderThen(&warning, &stayedOpen, [](QFileDialog* dialog) {
        ASSERT_NE(dialog, nullptr);
        typeFileName(dialog, "there.rawtext");
        pressOpen(dialog);
    });
    const std::string path = openFileDialog("Open", folder.path().toStdString() + "/", Filter);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(warning.startsWith(folder.filePath("nosuchfolder") + "\n")) << warning.toStdString();
    EXPECT_EQ(path, folder.filePath("there.rawtext").toStdString()) << "the name typed next is returned";
}

TEST_F(QtProgramTest, OpenDialogCancelledAfterARefusalReturnsNothing) {
    QTemporaryDir folder;
    QString warning;
    bool stayedOpen = false;
    typeNameInMissingFolderThen(&warning, &stayedOpen, [](QFileDialog* dialog) {
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    EXPECT_EQ(openFileDialog("Open", folder.path().toStdString() + "/", Filter), "");
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(warning.isEmpty());
}

struct SaveCase {
    const char* name;
    const char* typed;
    bool existing;
    int entry;
};

const SaveCase SaveCases[] = {
    {"NewNameKeepsItsSpelling", "picture", false, 0},
    {"ExistingFileIsNotQuestioned", "old.rawtext", true, 0},
    {"SecondFilterEntryIsReported", "other.txt", false, 1},
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveDialog : public QtProgramTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveDialog, ReturnsTheTypedPathAndTheFilterEntry) {
    const SaveCase& c = GetParam();
    QTemporaryDir folder;
    if (c.existing) {
        QFile file(folder.filePath(c.typed));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    SeenFileDialog seen;
    typeIntoNextFileDialog(&seen, c.typed, c.entry);
    int32_t entry = -1;
    const std::string path = saveFileDialog("Save", folder.path().toStdString() + "/", Filter, &entry);
    EXPECT_EQ(path, folder.filePath(c.typed).toStdString()) << "no extension added";
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(seen.selectedFilter, "Raw Text (*.rawtext)") << "entry 0 is chosen when the dialog opens";
    EXPECT_EQ(QDir::currentPath(), before);
}

INSTANTIATE_TEST_SUITE_P(TypedNames, SaveDialog, ::testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtProgramTest, CancelledDialogsReturnNothing) {
    cancelNextFileDialog();
    EXPECT_EQ(openFileDialog("Open", "", Filter), "");
    cancelNextFileDialog();
    int32_t entry = -1;
    EXPECT_EQ(saveFileDialog("Save", "", Filter, &entry), "");
    EXPECT_EQ(entry, 0);
}

TEST_F(QtProgramTest, EventsRaisedDuringADialogWaitForTheLoop) {
    answerNextDialog([](QWidget* dialog) {
        postMenuEvent(4);
        static_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
    });
    showMessage("Fill", "Cannot fill space!");
    waitEvent();
    EXPECT_EQ(currentEvent().kind, MenuEvent);
    EXPECT_EQ(currentEvent().menuId, 4);
}

}  // namespace
