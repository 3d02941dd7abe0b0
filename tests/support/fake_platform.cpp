#include "support/fake_platform.h"

#include <cstdlib>
#include <map>

#include "platform/canvas.h"
#include "platform/canvas_drawing.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keyboard_state.h"
#include "platform/window.h"

FakePlatform fake;

namespace {
struct FakeCanvas {
    bool exists = false;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    int64_t shown = 0;
};

FakeCanvas canvases[CanvasCount];
std::map<int32_t, bool> checkMarks;  // every item added, with its mark
std::map<int32_t, bool> greyedItems;
std::string title;
}  // namespace

void resetFakePlatform() {
    fake = FakePlatform();
    for (FakeCanvas& canvas : canvases) canvas = FakeCanvas();
    checkMarks.clear();
    greyedItems.clear();
    title.clear();
    clearEventQueue();
    takeNextEvent();
    currentDrawing = {nullptr, 0, 0, 0, false};
}

std::vector<uint32_t> fakeCanvasImage(int32_t canvas) {
    std::vector<uint32_t> image = canvases[canvas].pixels;
    for (uint32_t& pixel : image) pixel &= 0xFFFFFF;
    return image;
}

void initPlatform(int, char**) {}
int32_t systemMenuBarHeight() { return 20; }
int32_t systemDialogFrameThickness() { return 3; }
bool openMainWindow(const std::string& text, int32_t, int32_t) {
    title = text;
    return fake.windowOpens;
}
void enableFileDrop(CanvasId) {}
void addWindowIconImage(int32_t, const std::vector<uint32_t>& pixels) { fake.windowIcons.push_back(pixels); }
bool createMenuBar() { return fake.menuBarCreates; }
void addMenuTitle(const std::string& text) { fake.menuLog.push_back("title " + text); }
void addMenuItem(int32_t id, const std::string& text) {
    fake.menuLog.push_back("item " + std::to_string(id) + " " + text);
    checkMarks[id] = false;
}
void addMenuSeparator() { fake.menuLog.push_back("separator"); }
void openSubmenu(const std::string& text) { fake.menuLog.push_back("submenu " + text); }
void closeSubmenu() { fake.menuLog.push_back("end submenu"); }
void addShortcut(char letter, int32_t id) {
    fake.menuLog.push_back(std::string("shortcut Ctrl+") + letter + " " + std::to_string(id));
}
void addShiftShortcut(char letter, int32_t id) {
    fake.menuLog.push_back(std::string("shortcut Ctrl+Shift+") + letter + " " + std::to_string(id));
}
void setMenuEnabled(int32_t id, bool enabled) {
    if (checkMarks.count(id)) greyedItems[id] = !enabled;
}
bool menuEnabled(int32_t id) { return checkMarks.count(id) && !greyedItems[id]; }
void setMenuCheck(int32_t id, bool checked) {
    if (checkMarks.count(id)) checkMarks[id] = checked;
}
bool menuChecked(int32_t id) { return checkMarks.count(id) && checkMarks[id]; }
void setWindowTitle(const std::string& text) {
    title = text;
    ++fake.titleChanges;
}
std::string windowTitle() { return title; }
void showBusyPointer(bool busy) { fake.busyPointer += busy ? 1 : -1; }
void giveKeyboardFocus(CanvasId canvas) { fake.focusedCanvas = canvas; }
bool canvasHasFocus(CanvasId canvas) { return fake.focusedCanvas == canvas; }
void platformTeardown() {}
void endProcess(int status) { std::exit(status); }

void createCanvas(CanvasId id, int32_t, int32_t, int32_t width, int32_t height, bool) {
    FakeCanvas& canvas = canvases[id];
    canvas.exists = true;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(size_t(width) * height, 0xFFFFFFFFu);
}
bool canvasExists(CanvasId id) { return canvases[id].exists; }
int32_t canvasWidth(CanvasId id) { return canvases[id].width; }
int32_t canvasHeight(CanvasId id) { return canvases[id].height; }
bool beginDrawing(CanvasId id) {
    FakeCanvas& canvas = canvases[id];
    if (!canvas.exists) return false;
    currentDrawing = {canvas.pixels.data(), canvas.width, canvas.height, canvas.width, false};
    return true;
}
void endDrawing() {
    for (FakeCanvas& canvas : canvases)
        if (canvas.exists && canvas.pixels.data() == currentDrawing.pixels) ++canvas.shown;
    currentDrawing = {nullptr, 0, 0, 0, false};
}
uint32_t canvasPixel(CanvasId id, int32_t x, int32_t y) {
    const FakeCanvas& canvas = canvases[id];
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 0xFFFFFF;
    return canvas.pixels[size_t(y) * canvas.width + x] & 0xFFFFFF;
}
int64_t canvasShowCount(CanvasId id) { return canvases[id].shown; }

void waitEvent() { takeNextEvent(); }
bool isEscapeDown() { return fake.escapeDown; }

void showMessage(const std::string& caption, const std::string& text) { fake.messages.push_back({caption, text}); }
bool askYesNo(const std::string& caption, const std::string& text) {
    fake.messages.push_back({caption, text});
    if (fake.yesNoAnswers.empty()) return true;
    const bool answer = fake.yesNoAnswers.front();
    fake.yesNoAnswers.pop_front();
    return answer;
}
std::string openFileDialog(const std::string& dialogTitle, const std::string& start, const std::string& filter) {
    fake.dialogCalls.push_back({dialogTitle, start, filter, {}, 0});
    if (fake.openAnswers.empty()) return "";
    std::string path = fake.openAnswers.front();
    fake.openAnswers.pop_front();
    return path;
}
std::string openFileDialog(const std::string& dialogTitle, const std::string& start, const std::string& filter,
                           std::vector<DialogChoice>& choices) {
    fake.dialogChoices.push_back(choices);
    return openFileDialog(dialogTitle, start, filter);
}
std::string saveFileDialog(const std::string& dialogTitle, const std::string& start, const std::string& filter,
                           int32_t* selectedEntry, const std::string& startName, int32_t startEntry) {
    fake.dialogCalls.push_back({dialogTitle, start, filter, startName, startEntry});
    *selectedEntry = 0;
    if (fake.saveAnswers.empty()) return "";
    FakeSaveAnswer answer = fake.saveAnswers.front();
    fake.saveAnswers.pop_front();
    *selectedEntry = answer.entry;
    return answer.path;
}

void putOnClipboard(const std::vector<ClipboardForm>& forms, const std::u32string& text) {
    fake.clipboardForms = forms;
    fake.clipboardImage.clear();
    fake.clipboardText = text;
    fake.clipboardHoldsText = true;
    fake.clipboardFiles.clear();
}

const ClipboardOffer& clipboardOffer() {
    static ClipboardOffer offer;
    offer = ClipboardOffer();
    for (const ClipboardForm& form : fake.clipboardForms) offer.types.push_back(form.type);
    offer.image = !fake.clipboardImage.empty() || !clipboardBytes("image/png").empty();
    offer.text = fake.clipboardHoldsText;
    offer.files = fake.clipboardFiles;
    return offer;
}

std::vector<uint8_t> clipboardBytes(const std::string& type) {
    for (const ClipboardForm& form : fake.clipboardForms)
        if (form.type == type) return form.bytes;
    return {};
}

std::vector<uint8_t> clipboardImage() {
    if (!fake.clipboardImage.empty()) return fake.clipboardImage;
    return clipboardBytes("image/png");
}

std::u32string clipboardText() { return fake.clipboardHoldsText ? fake.clipboardText : std::u32string(); }
