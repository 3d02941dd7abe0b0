// Pictures that exercise the C64 formats, each with a name for parameterised tests.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "formats/picture.h"

struct NamedPicture {
    std::string name;
    Picture picture;
};
// A failing case shows its name, not 2000 bytes.
inline void PrintTo(const NamedPicture& named, std::ostream* stream) { *stream << named.name; }

// Every screen code and colour bytes above 15 in both character sets; double quotes everywhere; reverse
// codes; a colour change at every cell; a busy last row; a blank picture.
std::vector<NamedPicture> c64TestPictures();
