#include "platform/no_display.h"

#include <cstdio>

#include "file_system/readable_text.h"

void reportNoDisplay(const std::string& whatFailed) {
    const std::string line = "tegrel: " + readableText(whatFailed) + "; the editor needs a graphical display\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}
