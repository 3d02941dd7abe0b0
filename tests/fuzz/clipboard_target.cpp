// A libFuzzer target for one reader of the clipboard, chosen by FUZZ_CLIPBOARD: "cells" (the program's own
// form), "image" (any image made into cells) or "text" (each 4 bytes one UTF-32 unit, typed into cells).
// What a reader gives is a block of cells the brush can hold.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formats/cell_block_format.h"
#include "formats/cell_text.h"
#include "formats/image_format.h"

static void checkBlock(const CellBlock& cells) {
    if (cellBlockEmpty(cells)) return;
    const size_t count = size_t(cells.columns) * size_t(cells.rows);
    if (cells.columns > 40 || cells.rows > 25 || cells.codes.size() != count || cells.colours.size() != count) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const std::string reader = FUZZ_CLIPBOARD;
    CellBlock cells;
    if (reader == "cells") {
        if (readCellBlock(bytes, cells)) checkBlock(cells);
    } else if (reader == "image") {
        const ImportedCells imported = importImageCells(bytes, size % 2, int32_t(size % 16));
        if (imported.error.empty()) checkBlock(imported.cells);
    } else {
        std::u32string text(size / 4, U'\0');
        if (!text.empty()) std::memcpy(text.data(), data, 4 * text.size());
        checkBlock(textCellBlock(text, CharsetUpper, 1));
    }
    return 0;
}
