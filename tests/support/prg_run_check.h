// Runs a C64 program file on the 6502 model and checks that it shows a picture.
#pragma once
#include "formats/picture.h"

// Loads at $0801, starts at the SYS line's address, runs until the program settles; then screen RAM,
// colour RAM, $D020, $D021 and $D018 must show the picture, and nothing else in memory may have changed
// but the stack.
void expectProgramShows(const Bytes& program, const Picture& picture);
