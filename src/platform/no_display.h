// What the editor says when it cannot get a window, and the status it then ends with.
#pragma once
#include <string>

constexpr int NoDisplayStatus = 1;

// One line on standard error: what failed, and that the editor needs a graphical display.
void reportNoDisplay(const std::string& whatFailed);
