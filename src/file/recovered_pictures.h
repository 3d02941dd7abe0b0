// Pictures kept at exit: nothing asks to save, so the exit path leaves each picture where it can be
// found again, $XDG_STATE_HOME/tegrel/recovered/, named by the local date and time of the exit.
#pragma once
#include <cstddef>
#include <string>

struct Screen;

// How many recovered pictures are kept; older ones are deleted.
constexpr size_t KeptRecoveredPictures = 20;

// The folder recovered pictures go to; "" when no home folder is known.
std::string recoveredFolder();
// Writes the picture there as a 2001-byte file, silently, unless it is a cleared picture on the
// default background; a failure is ignored.
void keepRecoveredPicture(const Screen& screen);
