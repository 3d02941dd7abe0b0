// Modal dialogs answered in the order a test expects them, from a timer inside their own loops.
// A dialog nobody expected, or one its answer left open, is closed and fails the test, and an
// answer no dialog came for fails it too: a test never waits on a dialog for ever.
#pragma once
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "offscreen_fixture.h"

struct SeenDialog {
    QString title;
    QString text;  // a message box's text; for a file dialog, the folder it started in
    QStringList filters;           // a file dialog's filters, in order, as it shows them
    QString selectedFilter;        // the one selected when it showed
    QString typedName;             // what its file-name field held when it showed
    QStringList choices;           // a file dialog's own lists below the file name: "Label: item|item|..."
    QList<int> chosen;             // the item of each selected when it showed
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Watches for modal dialogs from SetUp to TearDown.
class DialogTest : public QtProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Each queues the answer to the next dialog that shows.
void pressOnNextBox(QMessageBox::StandardButton button);
// Chooses filter `entry`, types `name` into the file-name field and presses Open or Save.
// The file dialog's Open or Save button, whichever its mode shows; null if Qt laid it out otherwise.
QPushButton* fileDialogAcceptButton(QFileDialog* dialog);
// `choices` picks an item in each of the dialog's own lists, in order.
void typeIntoNextFileDialog(const QString& name, int entry = 0, const QList<int>& choices = {});
// Puts `name` into the next file dialog as a click on it in the list would (any characters, unlike
// typing), and presses Open or Save.
void pickInNextFileDialog(const QString& name);
void cancelNextFileDialog();

// Every dialog answered or closed since SetUp, in order.
const std::vector<SeenDialog>& seenDialogs();
// The same as "title: text" lines, easy to compare as a whole.
std::vector<std::string> seenDialogLines();
