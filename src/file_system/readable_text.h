// Text for people to read: bytes from the system (file names above all) shown without loss.
#pragma once
#include <string>

// The text with every valid UTF-8 sequence kept and every other byte written as \xNN (upper-case hex),
// so a name that is not UTF-8 shows as it was given instead of with replacement characters.
std::string readableText(const std::string& bytes);
