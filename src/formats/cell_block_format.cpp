#include "formats/cell_block_format.h"

#include <algorithm>

namespace {

constexpr uint8_t Magic[4] = {'T', 'G', 'C', 'B'};
constexpr uint8_t Version = 1;
constexpr size_t HeaderBytes = 8;

}  // namespace

std::vector<uint8_t> cellBlockBytes(const CellBlock& block) {
    std::vector<uint8_t> bytes(Magic, Magic + 4);
    bytes.push_back(Version);
    bytes.push_back(uint8_t(block.columns));
    bytes.push_back(uint8_t(block.rows));
    bytes.push_back(uint8_t(block.charset == CharsetLower ? 1 : 0));
    bytes.insert(bytes.end(), block.codes.begin(), block.codes.end());
    bytes.insert(bytes.end(), block.colours.begin(), block.colours.end());
    return bytes;
}

bool readCellBlock(const std::vector<uint8_t>& bytes, CellBlock& block) {
    if (bytes.size() < HeaderBytes || !std::equal(Magic, Magic + 4, bytes.begin()) || bytes[4] != Version) return false;
    const int32_t columns = bytes[5], rows = bytes[6];
    if (columns < 1 || columns > GridColumns || rows < 1 || rows > GridRows || bytes[7] > 1) return false;
    const size_t cells = size_t(columns) * size_t(rows);
    if (bytes.size() != HeaderBytes + 2 * cells) return false;
    block.columns = columns;
    block.rows = rows;
    block.charset = bytes[7] == 1 ? CharsetLower : CharsetUpper;
    block.codes.assign(bytes.begin() + HeaderBytes, bytes.begin() + long(HeaderBytes + cells));
    block.colours.assign(bytes.begin() + long(HeaderBytes + cells), bytes.end());
    return true;
}
