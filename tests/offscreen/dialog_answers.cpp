/*
 * Answers modal dialogs from inside their own event loops so that tests can drive message boxes
 * and file dialogs without a user. DialogTest::SetUp starts a 10 ms timer that calls look(), which
 * takes the active modal widget, waits for it to become the active window, records it as a
 * SeenDialog and hands it to the oldest queued answer. The pressOnNextBox, typeIntoNextFileDialog,
 * pickInNextFileDialog and cancelNextFileDialog functions only push answers onto the shared queue,
 * so they must be called before the code that opens the dialogs, in the order those dialogs
 * appear. A dialog with no answer left, or one still showing after its answer, fails the test and
 * is closed. TearDown stops the timer and fails if answers were never used.
 */
#include "dialog_answers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

using Answer = std::function<void(QWidget*)>;

// Created in SetUp and deleted in TearDown; the connection to look() dies with it.
QTimer* watch = nullptr;
// Answers are taken from the front, one for each dialog in the order the dialogs show.
std::deque<Answer> answers;
// Holds every dialog that was answered or closed as unexpected. A dialog seen again after its
// answer is not added a second time.
std::vector<SeenDialog> seen;
// The dialog answered last; still showing at the next look means the answer did not close it.
QPointer<QWidget> answered;
// The dialog waiting to become the active window, and since when.
QPointer<QWidget> waiting;
// Restarted whenever a different dialog becomes the one waiting.
QElapsedTimer waitingSince;
// Set while an answer runs. An answer that clicks a button can start a nested loop in which the
// timer fires again, and look() then does nothing until the answer returns.
bool answering = false;
// A dialog that never becomes active is answered all the same after this long.
constexpr qint64 ActivationWaitMs = 2000;

// The lists a file dialog shows besides Qt's own folder and file-type lists, in the order they were added.
QList<QComboBox*> ownLists(QFileDialog* dialog) {
    // Only direct children are searched, so combo boxes nested deeper inside the dialog's own
    // layout are not counted.
    QList<QComboBox*> lists;
    for (QComboBox* list : dialog->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        if (list->objectName() != "lookInCombo" && list->objectName() != "fileTypeCombo") lists.append(list);
    return lists;
}

// Finds the label whose buddy is the list and drops the '&' mnemonic markers. For example, "&Kind"
// becomes "Kind". Returns an empty string when no label points at the list.
QString labelOf(QFileDialog* dialog, QComboBox* list) {
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == list) return label->text().remove('&');
    return {};
}

// Fills only the fields for the kind of dialog it is given; any other modal widget gets just its
// title.
SeenDialog describe(QWidget* dialog) {
    SeenDialog d;
    d.title = dialog->windowTitle();
    if (QMessageBox* box = qobject_cast<QMessageBox*>(dialog)) {
        d.text = box->text();
        d.icon = box->icon();
        d.buttons = box->standardButtons();
        // defaultButton stays NoButton when the box has no default.
        if (box->defaultButton() != nullptr) d.defaultButton = box->standardButton(box->defaultButton());
    } else if (QFileDialog* files = qobject_cast<QFileDialog*>(dialog)) {
        d.text = files->directory().absolutePath();
        d.filters = files->nameFilters();
        d.selectedFilter = files->selectedNameFilter();
        // typedName stays empty when the dialog has no child called fileNameEdit.
        if (const QLineEdit* fileName = files->findChild<QLineEdit*>("fileNameEdit")) d.typedName = fileName->text();
        for (QComboBox* list : ownLists(files)) {
            QStringList items;
            for (int item = 0; item < list->count(); ++item) items.append(list->itemText(item));
            // Each list gives its label, a space and its items joined by '|', so a list labelled
            // "Kind" with items A and B gives "Kind A|B".
            d.choices.append(labelOf(files, list) + " " + items.join('|'));
            // chosen runs parallel to choices, one index per list.
            d.chosen.append(list->currentIndex());
        }
    }
    return d;
}

// A QDialog is rejected, so its exec() returns and the code that opened it goes on. Other modal
// widgets are closed instead.
void closeModal(QWidget* dialog) {
    if (QDialog* d = qobject_cast<QDialog*>(dialog))
        d->reject();
    else
        dialog->close();
}

void look() {
    QWidget* dialog = QApplication::activeModalWidget();
    // Returns when nothing modal is showing or when an answer is already running.
    if (answering || dialog == nullptr || !dialog->isVisible()) return;
    // Typing needs the focus, as for a user: wait until the dialog is the active window.
    if (dialog != waiting) {
        waiting = dialog;
        waitingSince.start();
    }
    // Keeps waiting until the dialog is the active window, but for at most 2000 ms counted from
    // when this dialog was first seen.
    if (QApplication::activeWindow() != dialog && !waitingSince.hasExpired(ActivationWaitMs)) return;
    const SeenDialog d = describe(dialog);
    // Reaching this point means the previous answer ran but the dialog still shows, for example
    // because an ASSERT inside the answer returned before the click. The dialog is closed so the
    // test cannot hang.
    if (dialog == answered) {
        ADD_FAILURE() << "still open after its answer: " << d.title.toStdString() << ": " << d.text.toStdString();
        closeModal(dialog);
        return;
    }
    // The dialog is recorded before any answer is looked for, so even an unexpected dialog appears
    // in seenDialogs().
    seen.push_back(d);
    answered = dialog;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << d.title.toStdString() << ": " << d.text.toStdString();
        closeModal(dialog);
        return;
    }
    // The answer is copied and removed before it runs, so the queue already shows it as used while
    // the dialog is being answered.
    const Answer answer = answers.front();
    answers.pop_front();
    answering = true;
    answer(dialog);
    answering = false;
}

}  // namespace

// The state lives in namespace globals that outlive each test, so it is reset here before the
// timer starts.
void DialogTest::SetUp() {
    QtProgramTest::SetUp();
    answers.clear();
    seen.clear();
    answered = nullptr;
    waiting = nullptr;
    watch = new QTimer;
    watch->setInterval(10);
    // Using watch as the context object means deleting the timer also cuts the connection.
    QObject::connect(watch, &QTimer::timeout, watch, look);
    watch->start();
}

void DialogTest::TearDown() {
    // The timer is deleted before the check, so look() cannot consume an answer while TearDown is
    // running.
    delete watch;
    watch = nullptr;
    EXPECT_EQ(answers.size(), 0u) << "answers left for dialogs that never showed";
    answers.clear();
}

void pressOnNextBox(QMessageBox::StandardButton button) {
    // If an ASSERT fails, it returns from the lambda only; the box stays open and the next look()
    // reports it and closes it.
    answers.push_back([button](QWidget* dialog) {
        QMessageBox* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << "expected a message box, got " << dialog->windowTitle().toStdString();
        QAbstractButton* pressed = box->button(button);
        ASSERT_NE(pressed, nullptr) << "the box has no such button";
        pressed->click();
    });
}

QPushButton* fileDialogAcceptButton(QFileDialog* dialog) {
    QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    if (buttons == nullptr) return nullptr;
    // The accept button is looked up by the role that matches the mode: Open for AcceptOpen, Save
    // otherwise.
    return buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                           : QDialogButtonBox::Save);
}

void typeIntoNextFileDialog(const QString& name, int entry, const QList<int>& choices) {
    answers.push_back([name, entry, choices](QWidget* widget) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << "expected a file dialog, got " << widget->windowTitle().toStdString();
        dialog->selectNameFilter(dialog->nameFilters().value(entry));
        const QList<QComboBox*> lists = ownLists(dialog);
        ASSERT_LE(choices.size(), lists.size()) << "the dialog has fewer lists to choose in";
        // Lists beyond the number of given choices keep their current item.
        for (qsizetype index = 0; index < choices.size(); ++index) lists[index]->setCurrentIndex(choices[index]);
        QLineEdit* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(fileName, nullptr);
        fileName->setFocus();
        EXPECT_TRUE(fileName->hasFocus()) << "typing goes to the file-name field";
        // Clearing the field first makes the typed name replace any name the dialog suggested
        // rather than append to it.
        fileName->clear();
        QTest::keyClicks(fileName, name);
        QPushButton* accept = fileDialogAcceptButton(dialog);
        ASSERT_NE(accept, nullptr);
        accept->click();
    });
}

void pickInNextFileDialog(const QString& name) {
    answers.push_back([name](QWidget* widget) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << "expected a file dialog, got " << widget->windowTitle().toStdString();
        // A click on an entry of the list puts its name, as Qt shows it, into the file-name field.
        QLineEdit* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(fileName, nullptr);
        // setText sends no key events, so it can put in characters that keyClicks could not type.
        fileName->setText(name);
        QPushButton* accept = fileDialogAcceptButton(dialog);
        ASSERT_NE(accept, nullptr);
        accept->click();
    });
}

void cancelNextFileDialog() {
    answers.push_back([](QWidget* widget) {
        ASSERT_NE(qobject_cast<QFileDialog*>(widget), nullptr)
            << "expected a file dialog, got " << widget->windowTitle().toStdString();
        // The cast is reached only after the ASSERT has confirmed a QFileDialog.
        static_cast<QDialog*>(widget)->reject();
    });
}

const std::vector<SeenDialog>& seenDialogs() { return seen; }

std::vector<std::string> seenDialogLines() {
    std::vector<std::string> lines;
    // Each line is "title: text", so a file dialog gives its title followed by the folder it
    // started in.
    for (const SeenDialog& d : seen) lines.push_back((d.title + ": " + d.text).toStdString());
    return lines;
}
