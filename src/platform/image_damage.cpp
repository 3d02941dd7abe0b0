#include "platform/image_damage.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct GifSource {
    const std::vector<uint8_t>* file;
    size_t at;
};

int readGifBytes(GifFileType* gif, GifByteType* bytes, int wanted) {
    GifSource& source = *static_cast<GifSource*>(gif->UserData);
    const size_t count = std::min(size_t(wanted), source.file->size() - source.at);
    std::memcpy(bytes, source.file->data() + source.at, count);
    source.at += count;
    return int(count);
}

// giflib reads the records up to the first frame and that frame's compressed rows, as the toolkit shows it,
// one row at a time: a file cut short or broken there fails. Later frames are not shown, so not read.
std::string gifDamage(const std::vector<uint8_t>& file) {
    GifSource source{&file, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, readGifBytes, &error);
    if (gif == nullptr) return GifErrorString(error) != nullptr ? GifErrorString(error) : "not a GIF file";
    std::string damage;
    bool framed = false;
    for (GifRecordType record = UNDEFINED_RECORD_TYPE; damage.empty() && !framed && record != TERMINATE_RECORD_TYPE;) {
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) break;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* extension = nullptr;
            if (DGifGetExtension(gif, &code, &extension) == GIF_ERROR) break;
            while (extension != nullptr)
                if (DGifGetExtensionNext(gif, &extension) == GIF_ERROR) break;
            if (extension != nullptr) break;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) == GIF_ERROR) break;
            const GifImageDesc& frame = gif->Image;
            if (frame.Width <= 0 || frame.Height <= 0 || frame.Left + frame.Width > gif->SWidth ||
                frame.Top + frame.Height > gif->SHeight) {
                damage = "its first frame lies outside the image";
                break;
            }
            std::vector<GifPixelType> row(size_t(frame.Width));
            int y = 0;
            while (y < frame.Height && DGifGetLine(gif, row.data(), frame.Width) == GIF_OK) ++y;
            if (y < frame.Height) break;
            framed = true;
        }
    }
    if (damage.empty() && !framed)
        damage = GifErrorString(gif->Error) != nullptr && gif->Error != 0 ? GifErrorString(gif->Error) : "no frame";
    DGifCloseFile(gif, &error);
    return damage;
}

uint32_t littleEndian32(const std::vector<uint8_t>& file, size_t at) {
    return uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 | uint32_t(file[at + 3]) << 24;
}

// The BMP file header states the file's size and where its pixels start; an uncompressed image's pixel rows
// (padded to 4 bytes) must all be there.
std::string bmpDamage(const std::vector<uint8_t>& file) {
    if (file.size() < 30) return "the file ends inside its header";
    const uint64_t declared = littleEndian32(file, 2), pixelsAt = littleEndian32(file, 10);
    if (declared > file.size()) return "the file ends before the size its header states";
    const uint32_t headerSize = littleEndian32(file, 14);
    if (headerSize < 40 || file.size() < 34) return "";
    const int64_t width = int32_t(littleEndian32(file, 18)), height = int32_t(littleEndian32(file, 22));
    const uint64_t bitsPerPixel = uint64_t(file[28]) | uint64_t(file[29]) << 8;
    const uint32_t compression = littleEndian32(file, 30);
    // 0: uncompressed, 3: bit fields; the run-length forms have no fixed size.
    if (compression != 0 && compression != 3) return "";
    if (bitsPerPixel == 0 || bitsPerPixel > 64) return "";
    const uint64_t rowBytes = (uint64_t(std::abs(width)) * bitsPerPixel + 31) / 32 * 4;
    const uint64_t room = pixelsAt < file.size() ? file.size() - pixelsAt : 0;
    if (rowBytes > 0 && uint64_t(std::abs(height)) > room / rowBytes) return "the file ends before its last row of pixels";
    return "";
}

}  // namespace

std::string imageDamage(const std::vector<uint8_t>& file) {
    if (file.size() >= 6 && (std::memcmp(file.data(), "GIF87a", 6) == 0 || std::memcmp(file.data(), "GIF89a", 6) == 0))
        return gifDamage(file);
    if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') return bmpDamage(file);
    return "";
}
