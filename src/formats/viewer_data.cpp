#include "formats/viewer_data.h"

std::vector<ViewerDataBlock> viewerData(const Picture& picture) {
    Bytes colours(picture.colours);
    for (uint8_t& colour : colours) colour = uint8_t(c64Colour(colour));
    const uint8_t charsetRegister = picture.charset == CharsetLower ? CharsetRegisterLower : CharsetRegisterUpper;
    return {
        {"border", "border colour ($d020)", {uint8_t(c64Colour(uint8_t(picture.border)))}},
        {"background", "background colour ($d021)", {uint8_t(c64Colour(uint8_t(picture.background)))}},
        {"charset", "$d018: $15 upper case and graphics, $17 lower and upper case", {charsetRegister}},
        {"screen_codes", "1000 screen codes for $0400, one row of 40 to a line", picture.codes},
        {"colours", "1000 colours for $d800, one row of 40 to a line", colours},
    };
}
