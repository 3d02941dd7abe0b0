// Every system call a save makes is made to fail in turn, with the errors a disk really gives, and the
// saving program is killed at every call of a save: the file must end whole, old or new, with a message
// for a failure and no stray file beside it or in the backup folders. The program under test is a
// parameter (--subject, run as SUBJECT IN OUT), so every program that writes through the editor's safe
// writing is checked the same way; tests/CMakeLists.txt names them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "traced_runs.h"

#include "support/temp_folder.h"

namespace {

// Given on the command line (see main): the command, words split at spaces, and what it prints when OUT
// cannot be written or IN cannot be read, with {out} and {in} for the paths and | between lines that must
// each appear. Without a read message the read faults are not tried.
struct Subject {
    std::vector<std::string> command;
    std::string writeMessage = "Error write {out}";
    std::string readMessage;
};

Subject subjectUnderTest;

std::string filled(std::string text, const std::string& in, const std::string& out) {
    for (size_t at; (at = text.find("{in}")) != std::string::npos;) text.replace(at, 4, in);
    for (size_t at; (at = text.find("{out}")) != std::string::npos;) text.replace(at, 5, out);
    return text;
}

bool showsMessage(const std::string& output, const std::string& message) {
    if (message.empty()) return false;
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line, '|');)
        if (output.find(line) == std::string::npos) return false;
    return true;
}

std::vector<uint8_t> pattern(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    uint32_t state = seed * 2654435761u + 12345u;
    for (uint8_t& byte : bytes) byte = uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    return bytes;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Empty when the file cannot be read, which no test file is.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> filesUnder(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (!it->is_directory(error)) found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    return found;
}

void removeAll(const std::string& folder) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error)) chmod(it->path().c_str(), 0755);
    std::filesystem::remove_all(folder, error);
}

enum Scenario { NewFile, ExistingFile, HardLinkedFile, FileInReadOnlyFolder, FileWithAttribute };

const char* const ScenarioNames[] = {"NewFile", "ExistingFile", "HardLinkedFile", "FileInReadOnlyFolder",
                                     "FileWithAttribute"};

// The extended attribute of FileWithAttribute, which every save must keep.
const char* const KeptAttribute = "user.tegrel.kept";

bool hasKeptAttribute(const std::string& path) {
    char value[8] = {};
    return getxattr(path.c_str(), KeptAttribute, value, sizeof value) == 4 && std::string(value) == "kept";
}

struct CallFamily {
    const char* label;
    std::vector<std::string> names;
    std::vector<std::string> errors;
};

// The calls a save makes and the errors each can really give.
const CallFamily SaveCalls[] = {
    {"Open", {"open", "openat"}, {"EACCES", "ENOSPC", "EDQUOT", "EIO"}},
    {"Write", {"write", "pwrite64"}, {"ENOSPC", "EDQUOT", "EIO"}},
    {"Read", {"read", "pread64"}, {"EIO"}},
    {"Sync", {"fsync", "fdatasync"}, {"EIO", "ENOSPC", "EDQUOT"}},
    {"Mode", {"fchmod"}, {"EPERM", "EIO"}},
    {"Owner", {"fchown"}, {"EPERM", "EIO"}},
    {"Attributes",
     {"listxattr", "flistxattr", "getxattr", "fsetxattr", "fremovexattr"},
     {"EOPNOTSUPP", "EPERM", "ENOSPC"}},
    {"Link", {"linkat"}, {"ENOSPC", "EDQUOT", "EIO", "EACCES"}},
    {"Rename", {"rename", "renameat", "renameat2"}, {"ENOSPC", "EDQUOT", "EIO", "EACCES"}},
    {"Truncate", {"ftruncate"}, {"EIO", "EPERM"}},
    {"Close", {"close"}, {"EIO", "ENOSPC", "EDQUOT"}},
    {"Unlink", {"unlink", "unlinkat"}, {"EIO", "EACCES"}},
    {"MakeFolder", {"mkdir"}, {"EACCES", "ENOSPC", "EDQUOT"}},
    {"Status", {"newfstatat", "fstat", "statfs", "access"}, {"EIO", "EACCES"}},
};

void PrintTo(const CallFamily& family, std::ostream* out) { *out << family.label; }

// A fresh folder per test: in/ holds the picture read, out/ the file saved, aside/ the cache, home and
// temporary folders where backup copies may go.
class FaultTest : public ::testing::Test {
protected:
    const Subject& s = subjectUnderTest;
    std::string root, in, outFolder, out, other, aside;
    std::vector<uint8_t> earlier = pattern(2001, 91);
    std::vector<uint8_t> picture = pattern(2001, 92);
    std::vector<std::string> environment;

    void SetUp() override {
        ASSERT_FALSE(s.command.empty()) << "no --subject given";
        root = makeTempFolder("faults");
        ASSERT_FALSE(root.empty());
        in = root + "/in/picture.rawtext";
        outFolder = root + "/out";
        out = outFolder + "/saved.rawtext";
        other = outFolder + "/other name.rawtext";
        aside = root + "/aside";
        environment = {"XDG_CACHE_HOME=" + aside + "/cache", "HOME=" + aside + "/home", "TMPDIR=" + aside + "/tmp",
                       // The leak checker cannot run under a tracer; the last setting of an option counts.
                       std::string("ASAN_OPTIONS=") + (std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                           ":detect_leaks=0"};
    }

    void TearDown() override {
        if (!root.empty()) removeAll(root);
    }

    // Everything as the scenario starts, whatever the run before left.
    void prepare(Scenario scenario) {
        removeAll(outFolder);
        removeAll(aside);
        std::filesystem::create_directories(root + "/in");
        for (const char* part : {"/cache", "/home", "/tmp"}) std::filesystem::create_directories(aside + part);
        writeFile(in, picture);
        mkdir(outFolder.c_str(), 0755);
        if (scenario != NewFile) writeFile(out, earlier);
        if (scenario == HardLinkedFile) link(out.c_str(), other.c_str());
        if (scenario == FileInReadOnlyFolder) chmod(outFolder.c_str(), 0555);
        if (scenario == FileWithAttribute) setxattr(out.c_str(), KeptAttribute, "kept", 4, 0);
    }

    std::vector<std::string> expectedNames(Scenario scenario, bool saved) const {
        if (scenario == HardLinkedFile) return {other, out};
        if (scenario == NewFile && !saved) return {};
        return {out};
    }

    TracedRun run(const std::string& traced, const std::string& injection) {
        return runTraced(command(), traced, injection, environment, root);
    }

    std::vector<std::string> command() const {
        std::vector<std::string> words = s.command;
        words.push_back(in);
        words.push_back(out);
        return words;
    }

    // The calls of a clean run from the first that names `from` up to the first that names `to`.
    std::vector<TracedCall> window(Scenario scenario, const std::string& from, const std::string& to) {
        prepare(scenario);
        const TracedRun clean = run("all", "");
        EXPECT_EQ(clean.status, 0) << clean.output;
        const size_t start = firstMention(clean.calls, from, 0);
        const size_t end = to.empty() ? clean.calls.size() : firstMention(clean.calls, to, start);
        EXPECT_LT(start, clean.calls.size()) << "the clean run never names " << from;
        if (start >= end) return {};
        return std::vector<TracedCall>(clean.calls.begin() + std::ptrdiff_t(start),
                                       clean.calls.begin() + std::ptrdiff_t(end));
    }

    // What a run may leave in the backup folders: nothing, or whole copies of the earlier file.
    std::string strayBackups(bool copiesAllowed) const {
        std::string strays;
        for (const std::string& path : filesUnder(aside))
            if (!copiesAllowed || fileBytes(path) != earlier) strays += " " + path;
        return strays;
    }
};

// Stops a test at a few failures instead of hundreds of alike ones.
constexpr int FailuresShown = 5;

using SaveFaultCase = std::tuple<Scenario, CallFamily>;

class SaveFaults : public FaultTest, public ::testing::WithParamInterface<SaveFaultCase> {};

// Whether the save has a way around this refusal: a file replaced through a temporary file is written in
// place instead when the temporary file, its owner, mode or attributes, or the rename are refused.
bool goesAround(Scenario scenario, const CallFamily& family, const std::string& error) {
    const bool renamedIntoPlace = scenario == ExistingFile || scenario == FileWithAttribute;
    const bool refusal = error == "EACCES" || error == "EPERM" || error == "EOPNOTSUPP";
    const std::string label = family.label;
    const bool onTheTemporaryFile = label == "Open" || label == "Mode" || label == "Owner" ||
                                    label == "Attributes" || label == "Link" || label == "Rename";
    return renamedIntoPlace && refusal && onTheTemporaryFile;
}

// A failure ends with the message, the earlier file byte for byte and nothing else; a call whose failure
// does not matter ends with the whole new picture, and so does a refusal the save can go around.
TEST_P(SaveFaults, EachCallFailsInTurn) {
    const auto [scenario, family] = GetParam();
    const std::vector<TracedCall> calls = window(scenario, out, "");
    int failures = 0;
    int tried = 0;
    for (const TracedCall& call : calls) {
        if (std::find(family.names.begin(), family.names.end(), call.name) == family.names.end()) continue;
        for (const std::string& error : family.errors) {
            if (failures >= FailuresShown) return;
            prepare(scenario);
            const std::string injection = call.name + ":error=" + error + ":when=" + std::to_string(call.occurrence);
            const TracedRun faulty = run(call.name, injection);
            ++tried;
            const bool saved = faulty.status == 0;
            std::string trouble;
            if (!faulty.injected) trouble += " the fault was not made;";
            if (!saved && goesAround(scenario, family, error)) trouble += " refused, where writing in place would do;";
            const std::vector<uint8_t>& expected = saved ? picture : earlier;
            if (scenario == NewFile && !saved ? exists(out) : fileBytes(out) != expected)
                trouble += saved ? " saved, but the file is not the new picture;" : " the earlier file changed;";
            if (scenario == HardLinkedFile && fileBytes(other) != expected) trouble += " the other name differs;";
            if (scenario == FileWithAttribute && !hasKeptAttribute(out)) trouble += " the attribute is lost;";
            if (!saved && !showsMessage(faulty.output, filled(s.writeMessage, in, out)) &&
                !showsMessage(faulty.output, filled(s.readMessage, in, out)))
                trouble += " no message;";
            if (filesUnder(outFolder) != expectedNames(scenario, saved)) trouble += " stray files beside it;";
            // A backup copy that could not be deleted after a save that went through is whole and harmless.
            const std::string strays = strayBackups(saved && family.label == std::string("Unlink"));
            if (!strays.empty()) trouble += " left in the backup folders:" + strays + ";";
            if (!trouble.empty()) {
                ++failures;
                ADD_FAILURE() << injection << " (" << call.line.substr(0, 120) << "):" << trouble << "\n"
                              << faulty.output;
            }
        }
    }
    RecordProperty("faults", tried);
    if (tried == 0) GTEST_SKIP() << "no such call in this save";
}

std::string saveFaultName(const ::testing::TestParamInfo<SaveFaultCase>& info) {
    return std::string(ScenarioNames[std::get<0>(info.param)]) + std::get<1>(info.param).label;
}

INSTANTIATE_TEST_SUITE_P(Calls, SaveFaults,
                         ::testing::Combine(::testing::Values(NewFile, ExistingFile, HardLinkedFile,
                                                              FileInReadOnlyFolder, FileWithAttribute),
                                            ::testing::ValuesIn(SaveCalls)),
                         saveFaultName);

class KilledSaves : public FaultTest, public ::testing::WithParamInterface<Scenario> {};

// Whether a call is one of the file calls a save makes; memory and thread calls change nothing on disk, and
// their counts vary from run to run (a sanitizer's allocator), so a kill at them proves nothing.
bool isFileCall(const std::string& name) {
    for (const CallFamily& family : SaveCalls)
        if (std::find(family.names.begin(), family.names.end(), name) != family.names.end()) return true;
    return false;
}

// Killed as it enters any file call of the save, the program leaves the file whole, old or new. Written in
// place, the file may hold a mix for a moment; the whole earlier content is then in the backup folder.
// Beside the file, only a complete new picture may wait under a temporary name.
TEST_P(KilledSaves, LeaveTheWholeOldOrTheWholeNewPicture) {
    const Scenario scenario = GetParam();
    const std::vector<TracedCall> calls = window(scenario, out, "");
    int failures = 0;
    for (const TracedCall& call : calls) {
        if (failures >= FailuresShown) return;
        if (!isFileCall(call.name)) continue;
        prepare(scenario);
        const std::string injection = call.name + ":signal=KILL:when=" + std::to_string(call.occurrence);
        const TracedRun killed = run(call.name, injection);
        std::string trouble;
        if (!killed.killed) trouble += " not killed;";
        const std::vector<uint8_t> now = fileBytes(out);
        const bool whole = now == earlier || now == picture || (scenario == NewFile && !exists(out));
        bool backedUp = false;
        for (const std::string& path : filesUnder(aside)) backedUp = backedUp || fileBytes(path) == earlier;
        if (!whole && !backedUp) trouble += " the file is neither picture and no backup holds the earlier one;";
        if (scenario == HardLinkedFile && fileBytes(other) != now) trouble += " the other name differs;";
        for (const std::string& path : filesUnder(outFolder))
            if (path != out && path != other && fileBytes(path) != picture) trouble += " stray " + path + ";";
        const std::string strays = strayBackups(true);
        if (!strays.empty()) trouble += " left in the backup folders:" + strays + ";";
        if (!trouble.empty()) {
            ++failures;
            ADD_FAILURE() << injection << " (" << call.line.substr(0, 120) << "):" << trouble << "\n" << killed.output;
        }
    }
    EXPECT_FALSE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KilledSaves,
                         ::testing::Values(NewFile, ExistingFile, HardLinkedFile, FileInReadOnlyFolder),
                         [](const auto& info) { return std::string(ScenarioNames[info.param]); });

struct ReadFault {
    const char* label;
    std::vector<std::string> names;
    std::string fault;  // strace's inject= text after the name
};

void PrintTo(const ReadFault& fault, std::ostream* out) { *out << fault.label; }

// A read that fails, a file that ends at once (as one cut short after its size was taken), an open
// refused.
const ReadFault ReadFaults[] = {
    {"ReadError", {"read", "pread64"}, "error=EIO"},
    {"EndOfFileAtOnce", {"read", "pread64"}, "retval=0"},
    {"OpenRefused", {"open", "openat"}, "error=EACCES"},
    {"OpenError", {"open", "openat"}, "error=EIO"},
};

class LoadFaults : public FaultTest, public ::testing::WithParamInterface<ReadFault> {};

// Every call from the first that names IN up to the save: the program reports the read and writes nothing.
TEST_P(LoadFaults, ReportTheReadAndSaveNothing) {
    if (s.readMessage.empty()) GTEST_SKIP() << "no --read-message given";
    const std::vector<TracedCall> calls = window(NewFile, in, out);
    int tried = 0;
    for (const TracedCall& call : calls) {
        if (std::find(GetParam().names.begin(), GetParam().names.end(), call.name) == GetParam().names.end()) continue;
        prepare(NewFile);
        const std::string injection = call.name + ":" + GetParam().fault + ":when=" + std::to_string(call.occurrence);
        const TracedRun faulty = run(call.name, injection);
        ++tried;
        EXPECT_TRUE(faulty.injected) << injection;
        EXPECT_NE(faulty.status, 0) << injection << "\n" << faulty.output;
        EXPECT_TRUE(showsMessage(faulty.output, filled(s.readMessage, in, out))) << injection << "\n" << faulty.output;
        EXPECT_FALSE(exists(out)) << injection;
        EXPECT_EQ(strayBackups(false), "") << injection;
    }
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadFaults, ::testing::ValuesIn(ReadFaults),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

// tegrel_fault_tests --subject=COMMAND [--write-message=TEXT] [--read-message=TEXT] [gtest options]
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&](const std::string& option) {
            return argument.rfind(option, 0) == 0 ? argument.substr(option.size()) : std::string();
        };
        if (!value("--subject=").empty()) {
            std::istringstream words(value("--subject="));
            for (std::string word; words >> word;) subjectUnderTest.command.push_back(word);
        }
        if (!value("--write-message=").empty()) subjectUnderTest.writeMessage = value("--write-message=");
        if (!value("--read-message=").empty()) subjectUnderTest.readMessage = value("--read-message=");
    }
    return RUN_ALL_TESTS();
}
