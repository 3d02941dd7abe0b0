#include "support/c64_test_pictures.h"

static Picture pictureOf(uint8_t (*code)(int32_t), uint8_t (*colour)(int32_t), uint8_t background, int32_t border,
                         int32_t charset) {
    Picture picture = blankPicture();
    for (int32_t index = 0; index < CellCount; ++index) {
        picture.codes[index] = code(index);
        picture.colours[index] = colour(index);
    }
    picture.background = background;
    picture.border = border;
    picture.charset = charset;
    return picture;
}

std::vector<NamedPicture> c64TestPictures() {
    const auto everyCode = [](int32_t index) { return uint8_t(index * 7 % 256); };
    const auto wildColour = [](int32_t index) { return uint8_t(index * 37 + index / 40); };  // many above 15
    const auto quotes = [](int32_t index) { return uint8_t(index % 3 == 2 ? 65 : 34); };
    const auto allQuotes = [](int32_t) { return uint8_t(34); };
    const auto reverse = [](int32_t index) { return uint8_t(128 + (index * 11 % 128)); };
    const auto mixed = [](int32_t index) { return uint8_t((index % 5 == 0 ? 34 : index % 2 ? 160 : 0) + index / 200); };
    const auto stripes = [](int32_t index) { return uint8_t(index % 16); };
    const auto busyLastRow = [](int32_t index) {
        const int32_t row = index / GridColumns;
        const int32_t column = index % GridColumns;
        return uint8_t(row < GridRows - 1 ? 32 : column >= 37 ? (column % 2 ? 34 : 162) : 65 + column);
    };
    const auto blank = [](int32_t) { return uint8_t(32); };
    const auto lightBlue = [](int32_t) { return uint8_t(14); };
    return {
        {"EveryCodeUpper", pictureOf(everyCode, wildColour, 0x16, 3, CharsetUpper)},
        {"EveryCodeLower", pictureOf(everyCode, wildColour, 0xF2, 15, CharsetLower)},
        {"QuotesEverywhere", pictureOf(quotes, wildColour, 1, 0, CharsetUpper)},
        {"OnlyQuotes", pictureOf(allQuotes, stripes, 6, 14, CharsetLower)},
        {"ReverseCodes", pictureOf(reverse, stripes, 0, 2, CharsetUpper)},
        {"QuotesReverseAndColours", pictureOf(mixed, wildColour, 11, 9, CharsetUpper)},
        {"BusyLastRow", pictureOf(busyLastRow, stripes, 0, 14, CharsetUpper)},
        {"Blank", pictureOf(blank, lightBlue, 6, 14, CharsetUpper)},
    };
}
