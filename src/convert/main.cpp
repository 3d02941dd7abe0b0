#include <unistd.h>

#include <new>

#include "convert/command_line_options.h"
#include "convert/conversion.h"

// Every reader bounds what it builds; memory can still run out under a tight limit (ulimit -v). That
// ends the run with a message instead of an abort, also where the allocation happens inside a library
// that could not pass an exception on.
static void outOfMemory() {
    static const char message[] = "tegrel-convert: out of memory; nothing more was converted\n";
    if (write(STDERR_FILENO, message, sizeof message - 1) < 0) _exit(1);
    _exit(1);
}

int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
    return runConversion(parseConvertCommandLine(argc, argv));
}
