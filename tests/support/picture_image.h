// The shown screen as the picture file lays it out, codes then colours: for tests that set or compare the
// whole picture at once.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/editor_session.h"

inline std::vector<uint8_t> currentImage() {
    const Screen& screen = shownScreen(session);
    std::vector<uint8_t> image(screen.codes);
    image.insert(image.end(), screen.colours.begin(), screen.colours.end());
    return image;
}

// Writes the first `count` bytes of the image (at most PictureImageBytes).
inline void setPictureImage(const uint8_t* bytes, size_t count) {
    Screen& screen = shownScreen(session);
    const size_t codes = std::min<size_t>(count, CellCount);
    std::copy(bytes, bytes + codes, screen.codes.begin());
    if (count > codes) std::copy(bytes + codes, bytes + std::min<size_t>(count, PictureImageBytes), screen.colours.begin());
}
