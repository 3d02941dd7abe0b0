// Odd and hostile files offered by every way a picture can come in: each ends with the expected
// message, or none, and the picture exactly as expected.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/file_commands.h"
#include "app/loaded_files.h"
#include "app/event_loop.h"
#include "file/raw_text_file.h"
#include "file_system/path_parts.h"
#include "support/file_fixture.h"
#include "support/other_user.h"

// Each route is a different way the path reaches the program, and offerAndCheck drives each one: a
// direct load-and-install call, a posted drop event, a fresh start with the path as argument, or
// the Open menu with the path queued as the dialog's answer.
enum Route { Direct, Drop, CommandLine, OpenMenu };
// Selects what offer() puts on disk under the case's name before the program is given the path.
enum Offered { Regular, Folder, Missing, NoReadPermission, LinkToPicture, DanglingLink };
// How the Open route's second read ends: NotOpened leaves the picture as it was before,
// BackgroundZero sets the background to 0, and BackgroundFromFile takes the background from byte
// 2000 of the file.
enum SecondRead { NotOpened, BackgroundZero, BackgroundFromFile };

// One row of the table. An empty loadMessages means the load read the file whole, and
// offerAndCheck then expects the picture, checked background and directory to change.
struct HostileCase {
    const char* label;
    Offered offered;
    const char* name;          // inside the test folder; given relative to it when it starts with '-'
    int64_t size;              // bytes of the file, or of the file a link points to
    const char* loadMessages;  // U: "Unkn filesize ", R: "Error read ", in order
    const char* openMessages;
    // offerAndCheck copies this many leading bytes of the file into the expected image, so
    // Size1000 changes only the first 1000 picture bytes and the rest stay as painted.
    int32_t openLeadingBytes;  // picture bytes the second read of Open replaces
    SecondRead openSecondRead;
};

// Only a file of exactly 2001 bytes loads without a message. For example, Size2002 still reports
// an unknown size on load, yet Open copies 2000 bytes and takes byte 2000 as the background, while
// Size2000 under Open gets background 0 because it has no byte 2000.
const HostileCase HostileCases[] = {
    {"Empty", Regular, "pic.rawtext", 0, "U", "U", 0, BackgroundZero},
    {"OneByte", Regular, "pic.rawtext", 1, "U", "U", 1, BackgroundZero},
    {"Size1000", Regular, "pic.rawtext", 1000, "U", "U", 1000, BackgroundZero},
    {"Size1999", Regular, "pic.rawtext", 1999, "U", "U", 1999, BackgroundZero},
    {"Size2000", Regular, "pic.rawtext", 2000, "U", "U", 2000, BackgroundZero},
    {"Size2001", Regular, "pic.rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"Size2002", Regular, "pic.rawtext", 2002, "U", "U", 2000, BackgroundFromFile},
    {"Size4096", Regular, "pic.rawtext", 4096, "U", "U", 2000, BackgroundFromFile},
    {"OneMiB", Regular, "pic.rawtext", 1 << 20, "U", "U", 2000, BackgroundFromFile},
    {"Folder", Folder, "pic.rawtext", 0, "U", "UR", 0, NotOpened},
    {"Missing", Missing, "pic.rawtext", 0, "U", "UR", 0, NotOpened},
    {"Spaces", Regular, "my old pic .rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"NonAscii", Regular, "Bild \xC3\xA4\xC3\xB6\xC3\xBC \xCE\xBB.rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"NotUtf8", Regular, "Bild \xFF\xFE \xC3.rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"NotUtf8Missing", Missing, "weg \xE9t\xE9.rawtext", 0, "U", "UR", 0, NotOpened},
    {"LineFeed", Regular, "two\nlines.rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"LeadingDash", Regular, "-pic.rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"NoReadPermission", NoReadPermission, "pic.rawtext", 2001, "R", "RR", 0, NotOpened},
    {"LinkToPicture", LinkToPicture, "link.rawtext", 2001, "", "", 2000, BackgroundFromFile},
    {"DanglingLink", DanglingLink, "link.rawtext", 0, "U", "UR", 0, NotOpened},
};

// Fixture parameterised by route and case, so every case is run through all four routes.
class HostileFiles : public FileTest, public ::testing::WithParamInterface<std::tuple<Route, HostileCase>> {
protected:
    // Puts the offered thing on disk and returns the path as the program is given it.
    std::string offer(const HostileCase& c, const std::vector<uint8_t>& bytes) {
        // The full path inside the test folder, whether or not anything is written there.
        const std::string full = at(c.name);
        switch (c.offered) {
            case Regular: writeBytes(full, bytes); break;
            // A folder sits where the picture file would be, so reading it as a file must fail.
            case Folder: EXPECT_EQ(mkdir(full.c_str(), 0755), 0); break;
            case Missing: break;
            case NoReadPermission:
                writeBytes(full, bytes);
                // Mode 0 takes away every permission, so opening the file for reading fails for a
                // user who is not root.
                EXPECT_EQ(chmod(full.c_str(), 0), 0);
                break;
            case LinkToPicture:
                writeBytes(at("target.rawtext"), bytes);
                // The target name is relative, so it resolves against the link's own folder, which
                // is the test folder.
                EXPECT_EQ(symlink("target.rawtext", full.c_str()), 0);
                break;
            // The link points at a name that is never created.
            case DanglingLink: EXPECT_EQ(symlink("gone.rawtext", full.c_str()), 0); break;
        }
        // Names starting with '-' are handed over bare and relative, which only resolves because
        // the test has already changed into the folder.
        return c.name[0] == '-' ? std::string(c.name) : full;
    }

    void offerAndCheck(Route route, const HostileCase& c, const std::string& path, const std::vector<uint8_t>& bytes);
};

// Maps each letter to one expected message in order: 'U' gives unknownSize, and any other letter
// gives errorRead, so "UR" is an unknown-size message followed by a read error for the same path.
static std::vector<FakeMessage> expectedMessages(const char* codes, const std::string& path) {
    std::vector<FakeMessage> messages;
    for (const char* code = codes; *code; ++code) messages.push_back(*code == 'U' ? unknownSize(path) : errorRead(path));
    return messages;
}

TEST_P(HostileFiles, EndWithTheExpectedMessageAndPicture) {
    const auto [route, c] = GetParam();
    // The working directory must be the test folder for the relative '-' names returned by offer()
    // to reach the file.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    std::vector<uint8_t> bytes = patternBytes(size_t(c.size), 51);
    const std::string path = offer(c, bytes);
    // A file longer than 2001 bytes is truncated here, so bytes[2000] is still the file's own byte
    // 2000, and the checks only ever look at the first 2001 bytes.
    bytes.resize(2001, 0);  // what a short file leaves for the bytes it lacks
    if (c.offered != NoReadPermission) {
        offerAndCheck(route, c, path, bytes);
        return;
    }
    // Root reads any file, so an ordinary user tries.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(asOrdinaryUser([&] { offerAndCheck(route, c, path, bytes); }));
}

// Sets up a known starting state, hands the path over by the given route, and then checks both the
// messages and the whole picture snapshot against what the case says.
void HostileFiles::offerAndCheck(Route route, const HostileCase& c, const std::string& path,
                                 const std::vector<uint8_t>& bytes) {

    // Other routes start from a painted picture so that any change made by a failed load shows up
    // in the snapshot.
    if (route == CommandLine) startFakeProgram();  // the fresh start a failed load must leave
    else paintKnownPicture();
    const PictureSnapshot before = takeSnapshot();

    switch (route) {
        case Direct:
            // The load and the install are separate calls, and finishEvent completes the work a
            // real event would finish.
            installLoadedFile(session, loadScreenFile(session, path));
            finishEvent();
            break;
        case Drop:
            postDropEvent(path);
            runNextEvent();
            break;
        case CommandLine: startFakeProgram({path}); break;
        case OpenMenu:
            // The answer must be queued before the menu event runs, because the fake Open dialog
            // takes its reply from this list.
            fake.openAnswers.push_back(path);
            postMenuEvent(MenuOpen);
            runNextEvent();
            break;
    }

    const bool open = route == OpenMenu;
    EXPECT_EQ(fake.messages, expectedMessages(open ? c.openMessages : c.loadMessages, path));
    PictureSnapshot expected = before;
    // No load message means the file was read whole. The Open route keys its picture checks on
    // openSecondRead instead.
    const bool loadedWhole = *c.loadMessages == '\0';
    if (loadedWhole) {
        // The background menu shows a check only for values 0 to 15. For example, a byte 2000 of
        // 0x9C gives -1, meaning no item is checked.
        expected.checked = bytes[2000] < 16 ? bytes[2000] : -1;
        expected.directory = directoryPart(path);
    }
    // Only non-Open routes install the whole 2000-byte image from a whole load. For Open, the
    // block below decides the image.
    if (!open && loadedWhole) {
        std::copy(bytes.begin(), bytes.begin() + 2000, expected.image.begin());
        expected.background = bytes[2000];
    }
    // Open changes the picture even after reporting an unknown size, as long as the file was
    // opened, so short files update only their leading bytes.
    if (open && c.openSecondRead != NotOpened) {
        std::copy(bytes.begin(), bytes.begin() + c.openLeadingBytes, expected.image.begin());
        expected.background = c.openSecondRead == BackgroundFromFile ? bytes[2000] : 0;
        expected.checked = expected.background < 16 ? expected.background : -1;
        expected.directory = directoryPart(path);
    }
    expectSnapshot(expected);
}

// The routes array follows the enum order, so the name is the route followed by the label, for
// example "OpenSize2001".
static std::string hostileCaseName(const ::testing::TestParamInfo<std::tuple<Route, HostileCase>>& info) {
    static const char* const routes[] = {"Direct", "Drop", "CommandLine", "Open"};
    return std::string(routes[std::get<0>(info.param)]) + std::get<1>(info.param).label;
}

// Four routes times twenty cases gives eighty tests.
INSTANTIATE_TEST_SUITE_P(Table, HostileFiles,
                         ::testing::Combine(::testing::Values(Direct, Drop, CommandLine, OpenMenu),
                                            ::testing::ValuesIn(HostileCases)),
                         hostileCaseName);

// The file format tests only the size: colour and background bytes above 15 stay as read.
TEST_F(FileTest, RandomPictureBytesAreTakenAsTheyAre) {
    std::vector<uint8_t> bytes = patternBytes(2001, 52);
    // Byte 1500 of the file is colours[500], since the 1000 screen codes come first, and byte 2000
    // is the background.
    bytes[1500] = 0xF7;
    bytes[2000] = 0x9C;
    writeBytes(at("random.rawtext"), bytes);
    installLoadedFile(session, loadScreenFile(session, at("random.rawtext")));
    finishEvent();
    EXPECT_TRUE(fake.messages.empty());
    // The image is the file's first 2000 bytes, with the background byte excluded.
    EXPECT_TRUE(sameBytes(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), currentImage()));
    EXPECT_EQ(shownScreen(session).colours[500], 0xF7);
    EXPECT_EQ(shownScreen(session).background, 0x9C);
    // 0x9C is above 15, so no background menu item is checked.
    EXPECT_EQ(checkedBackground(), -1);
}
