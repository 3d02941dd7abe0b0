#include "file/recovered_pictures.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "file/raw_text_file.h"
#include "document/screen.h"
#include "model/editor_state.h"
#include "platform/clock.h"
#include "file_system/file_access.h"
#include "file_system/user_folders.h"

// "2026-12-12_14-30-05.rawtext", then "_02" to "_99" before the extension for later exits in the same
// second; in name order they sort oldest first.
static bool isRecoveredName(const std::string& name) {
    // '9' stands for any digit; every other character must be as it stands.
    static const std::string Plain = "9999-99-99_99-99-99.rawtext", Numbered = "9999-99-99_99-99-99_99.rawtext";
    const std::string& shape = name.size() == Numbered.size() ? Numbered : Plain;
    if (name.size() != shape.size()) return false;
    for (size_t at = 0; at < name.size(); ++at)
        if (shape[at] == '9' ? name[at] < '0' || name[at] > '9' : name[at] != shape[at]) return false;
    return true;
}
constexpr int LastSameSecondNumber = 99;

std::string recoveredFolder() {
    const std::string state = stateHome();
    return state.empty() ? std::string() : state + "/tegrel/recovered";
}

// Nothing is lost by not keeping the picture a new start shows anyway.
static bool clearedOnDefaultBackground(const Screen& screen) {
    if (screen.background != DefaultBackgroundColour) return false;
    for (int32_t cell = 0; cell < CellCount; ++cell)
        if (screen.codes[size_t(cell)] != BlankCode || screen.colours[size_t(cell)] != BlankColour) return false;
    return true;
}

// A name for now that no file in the folder has, later in name order than those of the same second;
// "" when the second is used up.
static std::string unusedName(const std::vector<std::string>& names) {
    const LocalTime now = localTimeNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", int(now.year), int(now.month), int(now.day),
                  int(now.hour), int(now.minute), int(now.second));
    std::string candidate = std::string(stamp) + ".rawtext";
    for (int number = 2; std::find(names.begin(), names.end(), candidate) != names.end(); ++number) {
        if (number > LastSameSecondNumber) return "";
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "_%02d", number);
        candidate = std::string(stamp) + suffix + ".rawtext";
    }
    return candidate;
}

// Deletes the oldest recovered pictures beyond the newest ones kept, never the one just written
// (should the clock have gone back, it would sort first). Other files in the folder stay.
static void deleteOldest(const std::string& folder, const std::string& written) {
    std::vector<std::string> recovered;
    for (const std::string& name : folderNames(folder))
        if (name != written && isRecoveredName(name)) recovered.push_back(name);
    std::sort(recovered.begin(), recovered.end());
    const size_t others = KeptRecoveredPictures - 1;
    for (size_t i = 0; i + others < recovered.size(); ++i) removeFile(folder + "/" + recovered[i]);
}

void keepRecoveredPicture(const Screen& screen) {
    if (clearedOnDefaultBackground(screen)) return;
    const std::string folder = recoveredFolder();
    if (folder.empty() || !createFolders(folder)) return;
    const std::string name = unusedName(folderNames(folder));
    if (name.empty() || !createForWriting(folder + "/" + name)) return;
    writeRawTextBytes(screen);
    if (finishWriting()) deleteOldest(folder, name);
}
