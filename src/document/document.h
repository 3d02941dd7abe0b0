// A document: its screens in the order they are shown, and the character sets they are drawn in.
#pragma once
#include <vector>

#include "document/character_set.h"
#include "document/screen.h"

struct Document {
    std::vector<Screen> screens;              // at least one
    std::vector<CharacterSet> characterSets;  // a screen's `charset` indexes this: the ROM's upper, then lower set
};

// A document of that one screen, with the two ROM sets.
Document documentOfScreen(Screen screen);
