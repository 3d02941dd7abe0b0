// A headless stand-in for the Qt platform: canvases in memory, dialogs answered from queues,
// everything the program shows recorded for the tests to read.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/dialogs.h"

struct FakeMessage {
    std::string caption;
    std::string text;
};

struct FakeDialogCall {
    std::string title;
    std::string startDirectory;
    std::string filter;
    std::string startName;   // typed into a save dialog's name field as it opens
    int32_t startEntry = 0;
};

struct FakeSaveAnswer {
    std::string path;
    int32_t entry;
};

struct FakePlatform {
    std::vector<FakeMessage> messages;          // every message box and question, in order
    std::deque<bool> yesNoAnswers;              // answers to askYesNo; Yes when empty
    std::deque<std::string> openAnswers;        // paths returned by the open dialog; "" when empty
    std::deque<FakeSaveAnswer> saveAnswers;     // paths and filter entries from the save dialog
    std::vector<FakeDialogCall> dialogCalls;
    std::vector<std::vector<DialogChoice>> dialogChoices;  // each open dialog's choices, as it opened
    bool escapeDown = false;
    bool windowOpens = true;
    bool menuBarCreates = true;
    int32_t focusedCanvas = -1;
    std::vector<std::string> menuLog;           // titles, items, separators and shortcuts as added
    int64_t titleChanges = 0;
    int32_t busyPointer = 0;                    // shows minus hides of the busy pointer
    std::vector<std::vector<uint32_t>> windowIcons; // each size of the window's icon, as added
    // The clipboard: forms by MIME type, an image as a file's bytes, plain text.
    std::vector<ClipboardForm> clipboardForms;
    std::vector<uint8_t> clipboardImage;
    std::u32string clipboardText;
    bool clipboardHoldsText = false;
    std::vector<std::string> clipboardFiles;     // a copied file list: local paths, "" for other addresses
};

extern FakePlatform fake;

// Forgets everything recorded, drops the canvases, empties the event queue.
void resetFakePlatform();
// Whole image of a canvas as colourValues, row by row.
std::vector<uint32_t> fakeCanvasImage(int32_t canvas);
