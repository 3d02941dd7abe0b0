/*
 * Tests `buildGlyphSet`, which writes 2048 bytes into the session's glyph set. The first 1024 are
 * the chosen charset's slice of CharRom, and the second 1024 are each of those bytes inverted.
 * Parameterised cases check the 8 rows of chosen codes in each set. Further tests check the whole
 * copy and its inversion, codes that match across the two sets, and that rebuilding gives the same
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/editor_session.h"
#include "support/program_fixture.h"
#include "c64/char_rom.h"
#include "view/glyph_set.h"
#include "support/test_names.h"

namespace {

// Each glyph takes 8 consecutive bytes, one per row, starting at code * 8.
struct GlyphRows {
    int32_t charset;
    int32_t code;
    uint8_t rows[8];
};

class GlyphSetRows : public ::testing::TestWithParam<GlyphRows> {
protected:
    // Starts the fake program directly rather than through ProgramTest, so the session exists
    // before the charset is set.
    void SetUp() override { startFakeProgram(); }
};

TEST_P(GlyphSetRows, HoldTheSetAndItsReverseVideo) {
    shownScreen(session).charset = GetParam().charset;
    buildGlyphSet(session);
    // Row r of a code is at `code * 8 + r`.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(session.glyphSet[GetParam().code * 8 + r], GetParam().rows[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GlyphSetRows,
    ::testing::Values(GlyphRows{CharsetUpper, 1, {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x00}},
                      GlyphRows{CharsetUpper, 129, {0xE7, 0xC3, 0x99, 0x81, 0x99, 0x99, 0x99, 0xFF}},
                      GlyphRows{CharsetLower, 1, {0x00, 0x00, 0x3C, 0x06, 0x3E, 0x66, 0x3E, 0x00}},
                      GlyphRows{CharsetLower, 129, {0xFF, 0xFF, 0xC3, 0xF9, 0xC1, 0x99, 0xC1, 0xFF}},
                      GlyphRows{CharsetUpper, 32, {0, 0, 0, 0, 0, 0, 0, 0}},
                      GlyphRows{CharsetLower, 32, {0, 0, 0, 0, 0, 0, 0, 0}},
                      GlyphRows{CharsetUpper, 160, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
                      GlyphRows{CharsetLower, 160, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto& info) { return caseName(charsetName(info.param.charset), "_", std::to_string(info.param.code)); });


using GlyphSetBuild = ProgramTest;

TEST_F(GlyphSetBuild, CopiesTheChosenSetAndComplementsItAbove128) {
    for (int32_t charset : {CharsetUpper, CharsetLower}) {
        shownScreen(session).charset = charset;
        buildGlyphSet(session);
        // Each charset occupies 1024 bytes of CharRom, starting at charset * 1024.
        EXPECT_EQ(std::memcmp(session.glyphSet, CharRom + charset * 1024, 1024), 0);
        // Byte i of code c and byte i of code c + 128 must be exact complements.
        for (int i = 0; i < 1024; ++i) ASSERT_EQ(session.glyphSet[1024 + i], session.glyphSet[i] ^ 0xFF) << "byte " << i;
    }
}

TEST_F(GlyphSetBuild, AtSignAndSpaceAreTheSameInBothSets) {
    shownScreen(session).charset = CharsetUpper;
    buildGlyphSet(session);
    // Keeps a copy of the first build, because the second build overwrites the same buffer.
    const std::vector<uint8_t> upper(session.glyphSet, session.glyphSet + 2048);
    shownScreen(session).charset = CharsetLower;
    buildGlyphSet(session);
    for (int code : {0, 32, 128, 160})
        EXPECT_EQ(std::memcmp(session.glyphSet + code * 8, upper.data() + code * 8, 8), 0) << "code " << code;
}

TEST_F(GlyphSetBuild, RebuildingTheCurrentSetGivesIdenticalContent) {
    for (int32_t charset : {CharsetUpper, CharsetLower}) {
        shownScreen(session).charset = charset;
        buildGlyphSet(session);
        const std::vector<uint8_t> first(session.glyphSet, session.glyphSet + 2048);
        buildGlyphSet(session);
        EXPECT_EQ(std::memcmp(session.glyphSet, first.data(), 2048), 0);
    }
}

}  // namespace
