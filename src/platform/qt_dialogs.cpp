#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

#include "platform/dialogs.h"
#include "platform/qt_file_names.h"
#include "platform/qt_main_window.h"
#include "platform/qt_widgets.h"

void showMessage(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, displayText(caption), displayText(text),
                    QMessageBox::Ok, mainWindow);
    // A path can look like markup ("<b>x</b>"); it is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool askYesNo(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, displayText(caption), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, mainWindow);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

namespace {

// Qt's dialog returns any typed name; an open dialog also needs the name's folder to exist.
class OpenOrSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptOpen && !chosen.isEmpty()) {
            const QFileInfo file(chosen.first());
            if (!file.isDir() && !file.absoluteDir().exists()) return refuseMissingFolder(file.absolutePath());
        }
        QFileDialog::accept();
    }

private:
    // Stays open and says why, with the words Qt's dialog uses for a folder it cannot find.
    void refuseMissingFolder(const QString& folder) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                            .arg(QDir::toNativeSeparators(folder)),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

}  // namespace

// "desc|pattern|desc|pattern" as Qt name filters "desc (patterns)". Qt reads the patterns from the
// parentheses, so a description's own "(*.x)" is replaced, and "*.*" (every file) becomes "*".
static QStringList nameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const qsizetype bracket = description.lastIndexOf('(');
        if (bracket > 0 && description.endsWith(')')) description = description.left(bracket).trimmed();
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == "*.*") pattern = "*";
        }
        filters.append(description + " (" + patterns.join(' ') + ")");
    }
    return filters;
}

// Runs a file dialog; the chosen path and the index of the filter entry in use, or "" when cancelled.
static std::string runFileDialog(QFileDialog::AcceptMode mode, const std::string& title,
                                 const std::string& startDirectory, const std::string& filter, int32_t* entry,
                                 const std::string& startName = {}, int32_t startEntry = 0,
                                 std::vector<DialogChoice>* choices = nullptr) {
    OpenOrSaveDialog dialog(mainWindow, QString::fromStdString(title), dialogFolder(startDirectory));
    // Qt's own dialog behaves alike on every desktop: typed names come back as they are.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Open too returns a typed name of a file that does not exist, in a folder that does; loading reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) dialog.setLabelText(QFileDialog::Accept, "Open");
    dialog.setDefaultSuffix(QString());
    const QStringList filters = nameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(startEntry, filters.first()));
    }
    if (!startName.empty()) dialog.selectFile(displayText(startName));
    // Qt's own dialog lays itself out on a grid; the choices take rows below its file-type row.
    std::vector<QComboBox*> lists;
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    for (size_t index = 0; choices != nullptr && grid != nullptr && index < choices->size(); ++index) {
        const DialogChoice& choice = (*choices)[index];
        auto* list = new QComboBox(&dialog);
        for (const std::string& item : choice.items) list->addItem(displayText(item));
        list->setCurrentIndex(choice.chosen);
        auto* label = new QLabel(displayText(choice.label), &dialog);
        label->setBuddy(list);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        lists.push_back(list);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    for (size_t index = 0; index < lists.size(); ++index) (*choices)[index].chosen = lists[index]->currentIndex();
    if (entry != nullptr) *entry = int32_t(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return systemPath(dialog.selectedFiles().first());
}

std::string openFileDialog(const std::string& title, const std::string& startDirectory, const std::string& filter) {
    return runFileDialog(QFileDialog::AcceptOpen, title, startDirectory, filter, nullptr);
}

std::string openFileDialog(const std::string& title, const std::string& startDirectory, const std::string& filter,
                           std::vector<DialogChoice>& choices) {
    return runFileDialog(QFileDialog::AcceptOpen, title, startDirectory, filter, nullptr, {}, 0, &choices);
}

std::string saveFileDialog(const std::string& title, const std::string& startDirectory, const std::string& filter,
                           int32_t* selectedEntry, const std::string& startName, int32_t startEntry) {
    if (selectedEntry != nullptr) *selectedEntry = 0;
    return runFileDialog(QFileDialog::AcceptSave, title, startDirectory, filter, selectedEntry, startName, startEntry);
}
