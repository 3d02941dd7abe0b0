#include "formats/cell_text.h"

#include <algorithm>
#include <vector>

#include "c64/screen_code_text.h"

std::u32string cellBlockText(const CellBlock& block) {
    std::u32string text;
    for (int32_t row = 0; row < block.rows; ++row) {
        for (int32_t column = 0; column < block.columns; ++column)
            text += screenCodeCharacter(block.charset, block.codes[size_t(row * block.columns + column)]);
        text += U'\n';
    }
    return text;
}

static std::vector<std::u32string> textLines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' || text[i] == U'\n') {
            if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    // The line feed that ends the last row starts no row of its own.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

CellBlock textCellBlock(const std::u32string& text, int32_t charset, uint8_t colour) {
    std::vector<std::u32string> lines = textLines(text);
    if (lines.size() > size_t(GridRows)) lines.resize(GridRows);
    size_t longest = 0;
    for (const std::u32string& line : lines) longest = std::max(longest, line.size());
    CellBlock block;
    if (longest == 0) return block;
    block.columns = int32_t(std::min(longest, size_t(GridColumns)));
    block.rows = int32_t(lines.size());
    block.charset = charset;
    block.codes.assign(size_t(block.columns * block.rows), BlankCode);
    block.colours.assign(size_t(block.columns * block.rows), colour);
    for (int32_t row = 0; row < block.rows; ++row)
        for (int32_t column = 0; column < block.columns && size_t(column) < lines[size_t(row)].size(); ++column) {
            const int32_t code = characterScreenCode(charset, lines[size_t(row)][size_t(column)]);
            if (code >= 0) block.codes[size_t(row * block.columns + column)] = uint8_t(code);
        }
    return block;
}
