// The program's name and version as the window shows it; both status titles start with it.
#pragma once
#include <string>

// "Tegrel 0.9": the window's first title and the start of every status title.
extern const std::string TitleText;
