// Converting files: read, import, export and write, reporting every failure in one line.
#pragma once
#include <string>

#include "convert/command_line_options.h"

// Runs a parsed command line; returns the exit status (0, 1 or 2).
int runConversion(const ConvertRequest& request);
