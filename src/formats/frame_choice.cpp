#include "formats/frame_choice.h"

std::string missingFrameError(int64_t frame, int64_t count) {
    if (count == 0) return "the file holds no frame";
    return "frame " + std::to_string(frame) + " asked for, but the file holds " +
           (count == 1 ? std::string("1 frame (0)")
                       : std::to_string(count) + " frames (0 to " + std::to_string(count - 1) + ")");
}

std::string frameSizeNote(int64_t width, int64_t height) {
    if (width == GridColumns && height == GridRows) return {};
    const bool cut = width > GridColumns || height > GridRows;
    const bool padded = width < GridColumns || height < GridRows;
    const std::string size =
        "the frame is " + std::to_string(width) + " x " + std::to_string(height) + " cells, not 40 x 25: ";
    if (cut && padded) return size + "its top-left part is read and the rest filled with blank cells";
    if (cut) return size + "only its top-left 40 x 25 cells are read";
    return size + "it is placed at the top left and the rest filled with blank cells";
}

std::string borderAndCharsetNote(const Picture& picture) {
    return "border " + std::to_string(picture.border) + ", " + (picture.charset == CharsetLower ? "lower" : "upper") +
           " case character set";
}
