#include "formats/raw_text_format.h"

#include "c64/picture_file.h"

// A picture file is one 40 × 25 screen with its background; the options give the rest.
ImportedPicture importRawText(const Bytes& file, const ConvertOptions&) {
    ImportedPicture result{blankPicture(), {}, {}};
    if (int64_t(file.size()) != RawTextFileSize) {
        result.error = std::to_string(file.size()) + (file.size() == 1 ? " byte" : " bytes") +
                       ", a picture file has " + std::to_string(RawTextFileSize);
        return result;
    }
    uint8_t background = 0;
    unpackPictureFile(file.data(), result.picture.codes.data(), result.picture.colours.data(), background);
    result.picture.background = background;
    return result;
}

// The same bytes as the editor's Save: both planes as they are, then the background byte.
Bytes exportRawText(const Picture& picture, const ConvertOptions&) {
    Bytes file(RawTextFileSize);
    packPictureFile(picture.codes.data(), picture.colours.data(), uint8_t(picture.background), file.data());
    return file;
}
