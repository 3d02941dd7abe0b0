#include "formats/raw_text_format.h"

#include <cstring>

#include "file/raw_text_file.h"

ImportedPicture importRawText(const Bytes& file, const ConvertOptions&) {
    ImportedPicture result{blankPicture(), {}, {}};
    if (int64_t(file.size()) != RawTextFileSize) {
        result.error = std::to_string(file.size()) + (file.size() == 1 ? " byte" : " bytes") +
                       ", a picture file has " + std::to_string(RawTextFileSize);
        return result;
    }
    std::memcpy(result.picture.codes, file.data(), CellCount);
    std::memcpy(result.picture.colours, file.data() + CellCount, CellCount);
    result.picture.background = file[PictureImageBytes];
    return result;
}

// The same bytes as the editor's Save: both planes as they are, then the background byte.
Bytes exportRawText(const Picture& picture, const ConvertOptions&) {
    Bytes file(picture.codes, picture.codes + CellCount);
    file.insert(file.end(), picture.colours, picture.colours + CellCount);
    file.push_back(picture.background);
    return file;
}
