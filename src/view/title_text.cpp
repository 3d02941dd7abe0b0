#include "view/title_text.h"

#include "program_version.h"

const std::string TitleText = std::string("Tegrel ") + ProgramVersion;
