// Screen codes as text and back, over all 256 codes of both character sets, and the block characters checked
// against the glyphs of the ROM.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "c64/char_rom.h"
#include "c64/glyphs.h"
#include "c64/screen_code_text.h"
#include "support/test_names.h"

namespace {

class EveryCode : public testing::TestWithParam<int32_t> {};

// A code maps back to itself where no other code shows its character; where several do (a letter and its
// reverse form, the glyphs the ROM holds twice), to the lowest of them.
TEST_P(EveryCode, MapsBackToItselfOrToTheLowestCodeShowingTheSameCharacter) {
    const int32_t charset = GetParam();
    std::map<char32_t, int32_t> lowestCode;
    for (int32_t code = 255; code >= 0; --code) lowestCode[screenCodeCharacter(charset, uint8_t(code))] = code;
    int32_t itself = 0;
    for (int32_t code = 0; code < 256; ++code) {
        const char32_t character = screenCodeCharacter(charset, uint8_t(code));
        const int32_t back = characterScreenCode(charset, character);
        EXPECT_EQ(back, lowestCode.at(character)) << "code " << code;
        if (back == code) ++itself;
    }
    // The unreversed letters, digits, punctuation and graphics, and the reverse graphics with a character.
    EXPECT_GE(itself, 130);
}

TEST_P(EveryCode, ShowsACharacterThatMapsBackToACodeShowingIt) {
    const int32_t charset = GetParam();
    for (int32_t code = 0; code < 256; ++code) {
        const char32_t character = screenCodeCharacter(charset, uint8_t(code));
        const int32_t back = characterScreenCode(charset, character);
        ASSERT_GE(back, 0) << "code " << code;
        EXPECT_EQ(screenCodeCharacter(charset, uint8_t(back)), character) << "code " << code;
    }
}

// Rows of an 8 × 8 shape, bit 7 leftmost, for the characters whose shape Unicode fixes to the eighth.
std::optional<std::array<uint8_t, 8>> exactShape(char32_t character) {
    std::array<uint8_t, 8> rows{};
    const auto fillRows = [&](int32_t first, int32_t last) {
        for (int32_t row = first; row <= last; ++row) rows[size_t(row)] = 0xFF;
    };
    const auto fillColumns = [&](int32_t first, int32_t last) {
        for (uint8_t& row : rows)
            for (int32_t column = first; column <= last; ++column) row |= uint8_t(0x80 >> column);
    };
    const auto quadrants = [&](bool upperLeft, bool upperRight, bool lowerLeft, bool lowerRight) {
        for (int32_t row = 0; row < 8; ++row)
            rows[size_t(row)] = uint8_t((row < 4 ? upperLeft : lowerLeft) ? 0xF0 : 0) |
                                uint8_t((row < 4 ? upperRight : lowerRight) ? 0x0F : 0);
    };
    if (character == U' ') return rows;
    if (character == U'▀') fillRows(0, 3);
    else if (character >= U'▁' && character <= U'█') fillRows(8 - int32_t(character - U'▁' + 1), 7);
    else if (character >= U'▉' && character <= U'▏') fillColumns(0, 7 - int32_t(character - U'▉' + 1));
    else if (character == U'▐') fillColumns(4, 7);
    else if (character == U'▔') fillRows(0, 0);
    else if (character == U'▕') fillColumns(7, 7);
    else if (character == U'▖') quadrants(false, false, true, false);
    else if (character == U'▗') quadrants(false, false, false, true);
    else if (character == U'▘') quadrants(true, false, false, false);
    else if (character == U'▙') quadrants(true, false, true, true);
    else if (character == U'▚') quadrants(true, false, false, true);
    else if (character == U'▛') quadrants(true, true, true, false);
    else if (character == U'▜') quadrants(true, true, false, true);
    else if (character == U'▝') quadrants(false, true, false, false);
    else if (character == U'▞') quadrants(false, true, true, false);
    else if (character == U'▟') quadrants(false, true, true, true);
    // Upper 1/4, 3/8, 5/8, 3/4, 7/8 and right 1/4, 3/8, 5/8, 3/4, 7/8 of "Symbols for Legacy Computing".
    else if (character >= U'🮂' && character <= U'🮆') fillRows(0, std::array{1, 2, 4, 5, 6}[character - U'🮂']);
    else if (character >= U'🮇' && character <= U'🮋') fillColumns(std::array{6, 5, 3, 2, 1}[character - U'🮇'], 7);
    else return std::nullopt;
    return rows;
}

TEST_P(EveryCode, ShownAsABlockCharacterHasExactlyThatCharactersShape) {
    const int32_t charset = GetParam();
    int32_t checked = 0;
    for (int32_t code = 0; code < 256; ++code) {
        const std::optional<std::array<uint8_t, 8>> shape = exactShape(screenCodeCharacter(charset, uint8_t(code)));
        if (!shape) continue;
        // A space stands for every glyph without a character; only code 32, its twin 96 and those show it blank.
        if (screenCodeCharacter(charset, uint8_t(code)) == U' ' && code != 32 && code != 96) continue;
        ++checked;
        for (int32_t row = 0; row < 8; ++row)
            EXPECT_EQ(glyphRow(charset, uint8_t(code), row), (*shape)[size_t(row)]) << "code " << code << " row " << row;
    }
    EXPECT_GE(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(BothSets, EveryCode, testing::Values(CharsetUpper, CharsetLower),
                         [](const auto& info) { return std::string(info.param == CharsetUpper ? "Upper" : "Lower"); });

struct CodeCharacter {
    const char* name;
    int32_t charset;
    uint8_t code;
    char32_t character;
};

void PrintTo(const CodeCharacter& c, std::ostream* os) { *os << c.name; }

class Shown : public testing::TestWithParam<CodeCharacter> {};

TEST_P(Shown, AsItsCharacter) {
    EXPECT_EQ(uint32_t(screenCodeCharacter(GetParam().charset, GetParam().code)), uint32_t(GetParam().character));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Shown,
    testing::Values(CodeCharacter{"UpperLetterIsACapital", CharsetUpper, 1, U'A'},
                    CodeCharacter{"LowerLetterIsSmall", CharsetLower, 1, U'a'},
                    CodeCharacter{"LowerCapital", CharsetLower, 65, U'A'},
                    CodeCharacter{"AtSign", CharsetUpper, 0, U'@'}, CodeCharacter{"Pound", CharsetLower, 28, U'£'},
                    CodeCharacter{"UpArrowIsTypedWithCaret", CharsetUpper, 30, U'^'},
                    CodeCharacter{"LeftArrow", CharsetUpper, 31, U'←'}, CodeCharacter{"Digit", CharsetUpper, 57, U'9'},
                    CodeCharacter{"Space", CharsetUpper, 32, U' '}, CodeCharacter{"ShiftedSpace", CharsetUpper, 96, U' '},
                    CodeCharacter{"HorizontalLine", CharsetUpper, 64, U'─'},
                    CodeCharacter{"Spade", CharsetUpper, 65, U'♠'}, CodeCharacter{"Ball", CharsetUpper, 81, U'●'},
                    CodeCharacter{"Pi", CharsetUpper, 94, U'π'},
                    CodeCharacter{"LowerSetCheckerInsteadOfPi", CharsetLower, 94, U'🮐'},
                    CodeCharacter{"CheckMark", CharsetLower, 122, U'✓'},
                    CodeCharacter{"ReverseSpaceIsAFullBlock", CharsetUpper, 160, U'█'},
                    CodeCharacter{"ReverseLetterIsItsLetter", CharsetUpper, 129, U'A'},
                    CodeCharacter{"ReverseHalfIsTheOtherHalf", CharsetLower, 225, U'▐'},
                    CodeCharacter{"ReverseLineHasNoCharacter", CharsetUpper, 192, U' '}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterScreenCode, TypingWinsOverTheGraphics) {
    EXPECT_EQ(characterScreenCode(CharsetUpper, U'a'), 1);
    EXPECT_EQ(characterScreenCode(CharsetLower, U'a'), 1);
    EXPECT_EQ(characterScreenCode(CharsetLower, U'A'), 65);
    EXPECT_EQ(characterScreenCode(CharsetUpper, U'█'), 160);
    EXPECT_EQ(characterScreenCode(CharsetUpper, U'π'), 94);
    EXPECT_EQ(characterScreenCode(CharsetLower, U'π'), -1);
}

TEST(CharacterScreenCode, IsNoneForCharactersNoCodeShows) {
    for (char32_t character : {U'é', U'\t', U'~', U'_', U'\\', U'€', U'\0'})
        EXPECT_EQ(characterScreenCode(CharsetUpper, character), -1) << uint32_t(character);
}

}  // namespace
