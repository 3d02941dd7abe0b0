#include "formats/raw_text_format.h"

#include "c64/picture_file.h"

ImportedPicture importRawText(const Bytes& file, const ConvertOptions&) {
    ImportedPicture result{blankPicture(), {}, {}};
    if (int64_t(file.size()) != RawTextFileSize) {
        result.error = std::to_string(file.size()) + (file.size() == 1 ? " byte" : " bytes") +
                       ", a picture file has " + std::to_string(RawTextFileSize);
        return result;
    }
    unpackPictureFile(file.data(), result.picture.codes, result.picture.colours, result.picture.background);
    return result;
}

// The same bytes as the editor's Save: both planes as they are, then the background byte.
Bytes exportRawText(const Picture& picture, const ConvertOptions&) {
    Bytes file(RawTextFileSize);
    packPictureFile(picture.codes, picture.colours, picture.background, file.data());
    return file;
}
