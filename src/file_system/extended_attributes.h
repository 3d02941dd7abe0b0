// Extended attributes, access control lists among them, carried from a file to its replacement.
#pragma once
#include <string>

// Gives the open file `to` exactly the extended attributes of the file at `from`: each one copied, and
// any it has on its own (inherited from a folder's default list) removed. False, with errno set, if the
// system refuses one.
bool copyExtendedAttributes(const std::string& from, int to);
