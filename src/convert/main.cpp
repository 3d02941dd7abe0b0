#include "convert/command_line_options.h"
#include "convert/conversion.h"

int main(int argc, char** argv) { return runConversion(parseConvertCommandLine(argc, argv)); }
