// The bash completion and the manual page name exactly the formats of the one table (the help is made from it).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "convert/format_table.h"

namespace {

std::string fileText(const std::string& relativePath) {
    std::ifstream in(std::string(TEGREL_SOURCE_DIR) + "/" + relativePath);
    EXPECT_TRUE(in) << relativePath;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> words(const std::string& text) {
    std::set<std::string> result;
    std::istringstream in(text);
    for (std::string word; in >> word;) result.insert(word);
    return result;
}

// Every name and extension of the formats that `wanted` keeps.
template <typename Keep>
std::set<std::string> tableWords(Keep wanted) {
    std::set<std::string> result;
    for (int32_t i = 0; i < FileFormatCount; ++i) {
        if (!wanted(FileFormats[i])) continue;
        result.insert(FileFormats[i].name);
        for (const std::string& extension : words(FileFormats[i].extensions)) result.insert(extension);
    }
    return result;
}

// The quoted value of `local NAME="..."` in the completion script.
std::set<std::string> completionList(const std::string& script, const std::string& name) {
    const std::string start = "local " + name + "=\"";
    const size_t at = script.find(start);
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) return {};
    const size_t from = at + start.size();
    return words(script.substr(from, script.find('"', from) - from));
}

}  // namespace

TEST(FormatListing, CompletionOffersToFromOnlyWhatIsReadAndToOnlyWhatIsWritten) {
    const std::string script = fileText("packaging/completion/tegrel-convert");
    EXPECT_EQ(completionList(script, "read_formats"), tableWords([](const FileFormat& f) { return f.importFile; }));
    EXPECT_EQ(completionList(script, "written_formats"), tableWords([](const FileFormat& f) { return f.exportFile; }));
    // Files offered as operands: every extension, in the pattern's own order-free form.
    const size_t pattern = script.find("_filedir '@(");
    ASSERT_NE(pattern, std::string::npos);
    const size_t from = pattern + 12;
    std::string extensions = script.substr(from, script.find(')', from) - from);
    for (char& c : extensions) c = c == '|' ? ' ' : c;
    std::set<std::string> allExtensions;
    for (int32_t i = 0; i < FileFormatCount; ++i)
        for (const std::string& extension : words(FileFormats[i].extensions)) allExtensions.insert(extension);
    EXPECT_EQ(words(extensions), allExtensions);
}

TEST(FormatListing, ManualPageDescribesEveryFormatByItsNamesAndExtensions) {
    const std::string page = fileText("packaging/man/tegrel-convert.1.in");
    const size_t start = page.find(".SH FORMATS");
    ASSERT_NE(start, std::string::npos);
    const size_t end = page.find("\n.PP", start);
    std::istringstream lines(page.substr(start, end - start));
    std::set<std::string> described;
    bool tag = false;
    for (std::string line; std::getline(lines, line);) {
        // The line after .TP is the entry's tag: `.B name` or `.BR a ", " b`.
        if (tag) {
            for (std::string word : words(line.substr(line.find(' ') + 1))) {
                std::erase(word, '"');
                std::erase(word, ',');
                if (!word.empty()) described.insert(word);
            }
        }
        tag = line == ".TP";
    }
    EXPECT_EQ(described, tableWords([](const FileFormat&) { return true; }));
}
