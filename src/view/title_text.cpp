#include "view/title_text.h"

std::string TitleText;
