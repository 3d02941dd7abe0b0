// Modal message boxes and the standard open and save dialogs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// No icon, the caption as the title, one OK button.
void showMessage(const std::string& caption, const std::string& text);
// Yes and No, Yes the default; true for Yes.
bool askYesNo(const std::string& caption, const std::string& text);

// `filter` is "desc|pattern|desc|pattern"; entry 0 is selected when the dialog opens, unless `startEntry`
// names another.
// Both return the chosen path, or "" when cancelled; neither adds an extension or asks about overwriting.
// `startName` is a file name already typed into the save dialog's name field when it opens.
std::string openFileDialog(const std::string& title, const std::string& startDirectory, const std::string& filter);

// A labelled list of items below the file name, `chosen` selected as the dialog opens and, when a file is
// chosen, the one then selected. An & in the label marks the letter that with Alt moves to the list.
struct DialogChoice {
    std::string label;
    std::vector<std::string> items;
    int32_t chosen = 0;
};
// The open dialog with these choices too; they are left as they were when it is cancelled.
std::string openFileDialog(const std::string& title, const std::string& startDirectory, const std::string& filter,
                           std::vector<DialogChoice>& choices);
std::string saveFileDialog(const std::string& title, const std::string& startDirectory, const std::string& filter,
                           int32_t* selectedEntry, const std::string& startName = {}, int32_t startEntry = 0);
