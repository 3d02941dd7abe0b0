// Names that are not UTF-8 are used under their own bytes by Save, and its message carries them as given.
#include <gtest/gtest.h>

#include "file/file_commands.h"
#include "support/file_fixture.h"

namespace {

TEST_F(FileTest, SaveWritesUnderANameThatIsNotUtf8) {
    const std::string name = "Bild \xFF\xFE.rawtext";
    paintKnownPicture();
    std::vector<uint8_t> expected = currentImage();
    expected.push_back(uint8_t(shownScreen(session).background));
    fake.saveAnswers.push_back({at(name), 0});
    saveCommand(session);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{name});
    EXPECT_TRUE(sameBytes(expected, readBytes(at(name))));
    EXPECT_EQ(session.lastDirectory, folderDirectory());
}

TEST_F(FileTest, SaveIntoAMissingFolderNamesItByItsBytes) {
    const std::string path = at("weg\xE9/pic.rawtext");
    fake.saveAnswers.push_back({path, 0});
    saveCommand(session);
    EXPECT_EQ(fake.messages, (std::vector<FakeMessage>{errorWrite(path)}));
}

}  // namespace
