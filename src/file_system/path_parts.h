// Splitting a path into its folder and its name.
#pragma once
#include <string>
#include <string_view>

// The system's one separator; the dialogs' paths may also hold the other one, a backslash.
constexpr std::string_view SystemSeparators = "/";
constexpr std::string_view AnySeparators = "/\\";

// Everything up to and including the last of `separators`; empty when the path has none. With any
// separator this is the folder the file dialogs start in next.
std::string directoryPart(const std::string& path, std::string_view separators = AnySeparators);
