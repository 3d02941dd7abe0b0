#include "formats/picture.h"

#include <cstring>

Picture blankPicture() {
    Picture picture;
    std::memset(picture.codes, BlankCode, sizeof picture.codes);
    std::memset(picture.colours, BlankColour, sizeof picture.colours);
    picture.background = 0;
    picture.border = 14;
    picture.charset = CharsetUpper;
    return picture;
}
