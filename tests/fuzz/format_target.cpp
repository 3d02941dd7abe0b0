// A libFuzzer target for one reader of tegrel-convert, chosen by FUZZ_FORMAT (a name of the format table):
// any bytes are imported as a file of that format; what is read is written back in the same format
// and checked to read again.
#include <cstdint>
#include <cstdlib>

#include "convert/format_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FileFormat* const format = formatNamed(FUZZ_FORMAT);
    const Bytes file(data, data + size);
    const ImportedPicture imported = format->importFile(file, ConvertOptions{});
    if (!imported.error.empty() || format->exportFile == nullptr) return 0;
    // What a reader accepts, its writer writes, and the reader takes that back.
    const ImportedPicture again = format->importFile(format->exportFile(imported.picture, ConvertOptions{}), ConvertOptions{});
    if (!again.error.empty()) std::abort();
    return 0;
}
