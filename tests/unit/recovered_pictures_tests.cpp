// Every way of ending keeps the picture, silently, among the newest twenty in the user's state folder;
// a cleared picture on the default background is not kept, and a failure changes nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <optional>
#include <regex>

#include "app/event_loop.h"
#include "support/picture_image.h"
#include "app/startup.h"
#include "file/recovered_pictures.h"
#include "model/cell_edits.h"
#include "support/file_fixture.h"

namespace {

// The variables the state folder comes from, put back as they were after each test.
class SavedEnvironment {
public:
    // Records whether the variable was set at all, not only its text, so restore can tell an unset
    // variable from one set to an empty string.
    void save(const char* name) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    // Sets back each saved value, or unsets the variable if it had none. It then empties the list,
    // so a second call does nothing.
    void restore() {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        saved.clear();
    }

private:
    // Pairs of variable name and earlier value, where nullopt means the variable was unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// Each test gets its own state folder under the fixture's area, so every kept picture lands in
// `recovered` and nowhere else. HOME is saved as well because StateFolder overwrites it.
class RecoveredPictures : public FileTest {
protected:
    void SetUp() override {
        // Base setup runs first and base teardown runs last, so the environment is restored while
        // the fixture's area still exists.
        FileTest::SetUp();
        environment.save("XDG_STATE_HOME");
        environment.save("HOME");
        // Points the state folder into the test area, so keepRecoveredPicture writes below
        // at("state").
        setenv("XDG_STATE_HOME", at("state").c_str(), 1);
        recovered = at("state") + "/tegrel/recovered";
    }
    void TearDown() override {
        environment.restore();
        FileTest::TearDown();
    }

    // The picture as a 2001-byte file holds it.
    static std::vector<uint8_t> pictureFile() {
        // The background is stored as a single byte, so a background of 6 + 256 = 262 is written
        // as 6.
        std::vector<uint8_t> bytes = currentImage();
        bytes.push_back(uint8_t(shownScreen(session).background));
        return bytes;
    }
    // Fills the picture from a seed so pictures from different seeds differ. The background comes
    // from seed % 16; for example, seed 17 gives background 1.
    void paintPicture(uint32_t seed) {
        const std::vector<uint8_t> bytes = patternBytes(PictureImageBytes, seed);
        setPictureImage(bytes.data(), bytes.size());
        shownScreen(session).background = int32_t(seed % 16);
    }
    // The file names found in the recovered folder.
    std::vector<std::string> kept() const { return folderEntries(recovered); }

    SavedEnvironment environment;
    std::string recovered;
};

// Matches the date-and-time file names. The optional _NN suffix is what lets several pictures kept
// in the same second get distinct names.
const std::regex DateAndTimeName(R"(\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}(_\d{2})?\.rawtext)");

// Besides the file, this checks that keeping writes no message, does not change lastDirectory as a
// save would, and creates the tegrel folder with mode 0700.
TEST_F(RecoveredPictures, APaintedPictureIsKeptAsA2001ByteFileWithoutAWord) {
    paintPicture(17);
    const std::string directory = session.lastDirectory;
    keepRecoveredPicture(shownScreen(session));
    const std::vector<std::string> names = kept();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], DateAndTimeName)) << names[0];
    EXPECT_TRUE(sameBytes(pictureFile(), readBytes(recovered + "/" + names[0])));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(session.lastDirectory, directory) << "keeping the picture is no save";
    EXPECT_EQ(permissionsOf(at("state") + "/tegrel"), 0700u) << "the folders made are the user's own";
}

// `make` builds the picture on the session's screen; `keptAtExit` says whether one file should
// then appear.
struct PictureCase {
    const char* name;
    std::function<void()> make;
    bool keptAtExit;
};

// Only a cleared screen on the default background counts as empty. A single changed code or
// colour, another background, or a background above 15 each make it kept. A picture of all zero
// bytes is kept too, so emptiness is not judged by zero bytes.
const PictureCase PictureCases[] = {
    {"ClearedOnTheDefaultBackground", [] { clearScreen(session); }, false},
    {"ClearedOnAnotherBackground", [] { clearScreen(session); shownScreen(session).background = 0; }, true},
    {"ClearedOnABackgroundAbove15", [] { clearScreen(session); shownScreen(session).background = 6 + 256; }, true},
    {"OneCodeChanged", [] { clearScreen(session); shownScreen(session).codes[CellCount - 1] = 33; }, true},
    {"OneColourChanged", [] { clearScreen(session); shownScreen(session).colours[0] = 15; }, true},
    {"ZeroFilled", [] { const std::vector<uint8_t> zeros(PictureImageBytes, 0); setPictureImage(zeros.data(), zeros.size()); }, true},
};

// Lets gtest print a case by its name instead of dumping the std::function inside it.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class WhichPictures : public RecoveredPictures, public ::testing::WithParamInterface<PictureCase> {};

// Whether the picture is kept or not, no message may appear.
TEST_P(WhichPictures, AreKeptAtExit) {
    GetParam().make();
    keepRecoveredPicture(shownScreen(session));
    EXPECT_EQ(kept().size(), GetParam().keptAtExit ? 1u : 0u);
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, WhichPictures, ::testing::ValuesIn(PictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three keeps run back to back, most likely within one second. The names must sort in the order
// the pictures were written, with each file holding its own picture.
TEST_F(RecoveredPictures, ExitsInTheSameSecondKeepEachPictureInOrder) {
    std::vector<std::vector<uint8_t>> written;
    // Each seed gives a different picture, so the files can be told apart by content.
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        paintPicture(seed);
        written.push_back(pictureFile());
        keepRecoveredPicture(shownScreen(session));
    }
    const std::vector<std::string> names = kept();
    ASSERT_EQ(names.size(), 3u);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(sameBytes(written[i], readBytes(recovered + "/" + names[i]))) << names[i] << " in name order";
}

// `count` recovered pictures from 2020, oldest first, each one byte long so they are told apart.
std::vector<std::string> putOldPictures(const std::string& folder, int count, const char* year = "2020") {
    // Creates the folder itself, since these tests fill it before anything is kept.
    std::filesystem::create_directories(folder);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[64];
        // The index goes into the minutes field with two digits, so names 00 to 24 sort in the
        // order they were written.
        std::snprintf(name, sizeof name, "%s-01-01_00-%02d-00.rawtext", year, i);
        // Each file holds its index as a single byte, so files with equal content cannot hide a
        // mix-up.
        writeBytes(folder + "/" + name, {uint8_t(i)});
        names.push_back(name);
    }
    return names;
}

TEST_F(RecoveredPictures, TheNewestTwentyAreKeptAndOtherFilesStay) {
    // Twenty-five old pictures plus the new one make 26. Keeping twenty leaves the new one and
    // old[6] to old[24], the last 19.
    const std::vector<std::string> old = putOldPictures(recovered, 25);
    writeBytes(recovered + "/notes.txt", {1, 2, 3});
    // A name that does not match DateAndTimeName exactly, like this .rawtext.bak, is not counted
    // as a picture and must survive the trimming.
    writeBytes(recovered + "/2019-01-01_00-00-00.rawtext.bak", {4});
    paintPicture(5);
    keepRecoveredPicture(shownScreen(session));

    std::vector<std::string> expected(old.end() - 19, old.end());
    expected.push_back("2019-01-01_00-00-00.rawtext.bak");
    expected.push_back("notes.txt");
    std::vector<std::string> names = kept();
    // Finds the new file as the matching name whose year sorts after 2020, so it cannot be
    // mistaken for one of the 2020 files.
    const auto written = std::find_if(names.begin(), names.end(),
                                      [](const std::string& name) { return name.compare(0, 4, "2020") > 0 &&
                                                                           std::regex_match(name, DateAndTimeName); });
    ASSERT_NE(written, names.end()) << "the picture just kept";
    EXPECT_TRUE(sameBytes(pictureFile(), readBytes(recovered + "/" + *written)));
    names.erase(written);
    // After the new file is removed, the names left must equal these sorted expected names.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(RecoveredPictures, ThePictureJustKeptStaysWhenTheClockWentBack) {
    // All old names carry a year after the current time, so the new picture's name sorts first. It
    // is still the one kept, while the oldest six of the 2999 files go.
    const std::vector<std::string> later = putOldPictures(recovered, 25, "2999");
    paintPicture(6);
    keepRecoveredPicture(shownScreen(session));
    const std::vector<std::string> names = kept();
    ASSERT_EQ(names.size(), KeptRecoveredPictures);
    // names.front() is the new picture, because its earlier date sorts before every 2999 name.
    EXPECT_TRUE(sameBytes(pictureFile(), readBytes(recovered + "/" + names.front())));
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.end()),
              std::vector<std::string>(later.end() - 19, later.end()));
}

// A stateHome starting with '/' is mapped into the test area: "/state" becomes at("state").
// underHome means the folder is expected at HOME/.local/state.
struct StateCase {
    const char* name;
    const char* stateHome;  // nullptr: unset
    bool underHome;
};

// Set, unset, empty and relative values. Only an absolute value is expected to be used.
const StateCase StateCases[] = {
    {"StateHomeSet", "/state", false},
    {"StateHomeUnset", nullptr, true},
    {"StateHomeEmpty", "", true},
    {"StateHomeRelativeIsIgnored", "relative/state", true},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class StateFolder : public RecoveredPictures, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateFolder, FollowsTheXdgRules) {
    const StateCase& c = GetParam();
    setenv("HOME", at("home").c_str(), 1);
    if (c.stateHome == nullptr) unsetenv("XDG_STATE_HOME");
    else setenv("XDG_STATE_HOME", c.stateHome[0] == '/' ? at(c.stateHome + 1).c_str() : c.stateHome, 1);
    const std::string expected = c.underHome ? at("home") + "/.local/state/tegrel/recovered"
                                             : at(c.stateHome + 1) + "/tegrel/recovered";
    EXPECT_EQ(recoveredFolder(), expected);
    paintPicture(7);
    // Moving into the test folder makes a relative XDG_STATE_HOME, if it were used, create folders
    // there, where the pathExists check below would see them.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    keepRecoveredPicture(shownScreen(session));
    EXPECT_EQ(folderEntries(expected).size(), 1u);
    EXPECT_FALSE(pathExists(at("relative"))) << "a relative XDG_STATE_HOME is not used";
}

INSTANTIATE_TEST_SUITE_P(Environment, StateFolder, ::testing::ValuesIn(StateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Real failures, made by the system: a file where a folder must be, and a file-size limit the kernel
// enforces (EFBIG) part-way through the write.
enum class Failure { FileInPlaceOfTheFolder, FileSizeLimit };

// Sets up one of two failures before a keep. A plain file named tegrel makes it impossible to
// create the folders under it. The size limit makes the 2001-byte write fail after 1000 bytes.
void makeFail(Failure failure, const std::string& stateFolder) {
    if (failure == Failure::FileInPlaceOfTheFolder) {
        std::filesystem::create_directories(stateFolder);
        writeBytes(stateFolder + "/tegrel", {0});
    } else {
        // With SIGXFSZ ignored, going over the limit makes the write fail with EFBIG instead of
        // killing the process.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
}

class FailedKeeping : public RecoveredPictures, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedKeeping, IsIgnoredAndLeavesNothingBehind) {
    const std::vector<std::string> before = folderEntries(folder);
    struct rlimit saved;
    // The current limit is saved before makeFail so it can be put back right after the keep. Later
    // writes by the test runner would otherwise hit the 1000-byte limit.
    getrlimit(RLIMIT_FSIZE, &saved);
    makeFail(GetParam(), at("state"));
    paintPicture(8);
    keepRecoveredPicture(shownScreen(session));
    setrlimit(RLIMIT_FSIZE, &saved);
    // Puts back the default SIGXFSZ action that makeFail changed.
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(fake.messages.empty());
    // An empty folder means neither the partly written picture nor any temporary file was left
    // behind.
    EXPECT_TRUE(kept().empty()) << "no half-written picture, no temporary file";
}

// EXPECT_EXIT runs the block in a child process, so the child's limit and signal changes never
// reach this process. The folder is still checked afterwards, from this process.
TEST_P(FailedKeeping, LeavesTheExitStatusAtZero) {
    EXPECT_EXIT(
        {
            paintPicture(9);
            makeFail(GetParam(), at("state"));
            postMenuEvent(MenuClose);
            runEventLoop();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(kept().empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedKeeping, ::testing::Values(Failure::FileInPlaceOfTheFolder, Failure::FileSizeLimit),
                         [](const auto& info) {
                             // Gives each value a readable test name, since the enum has no
                             // printable form.
                             return info.param == Failure::FileInPlaceOfTheFolder ? "FileInPlaceOfTheFolder"
                                                                                  : "FileSizeLimit";
                         });

// Each way of ending, on the fake platform; the real window's ways are tried offscreen and end to end.
struct EndingCase {
    // Shown in test names through PrintTo.
    const char* name;
    // Posts the event that should end the program; runEventLoop then handles it.
    std::function<void()> ask;
};

// Each way of ending is triggered only by queued events or fake key state, with no real window
// involved.
const EndingCase EndingCases[] = {
    {"EscapeHeld", [] { fake.escapeDown = true; postMenuEvent(MenuClearScreen); }},
    {"CloseRequest", [] { postCloseEvent(); }},
    {"CloseCommand", [] { postMenuEvent(MenuClose); }},
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class EndingKeeps : public RecoveredPictures, public ::testing::WithParamInterface<EndingCase> {};

// The expected bytes are taken before the child runs, because the child's session is gone once it
// exits. The file it kept is then read from this process.
TEST_P(EndingKeeps, ThePictureAndEndsWithStatusZero) {
    paintPicture(10);
    const std::vector<uint8_t> expected = pictureFile();
    EXPECT_EXIT(
        {
            GetParam().ask();
            runEventLoop();
        },
        ::testing::ExitedWithCode(0), "");
    const std::vector<std::string> names = kept();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(sameBytes(expected, readBytes(recovered + "/" + names[0])));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingKeeps, ::testing::ValuesIn(EndingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
