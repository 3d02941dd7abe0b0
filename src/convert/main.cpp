#include <cstdio>
#include <new>

#include "convert/command_line_options.h"
#include "convert/conversion.h"

int main(int argc, char** argv) {
    // Every reader bounds what it builds; memory can still run out under a tight limit (ulimit -v), and
    // that ends the run with a message instead of an abort.
    try {
        return runConversion(parseConvertCommandLine(argc, argv));
    } catch (const std::bad_alloc&) {
        std::fputs("tegrel-convert: out of memory; nothing more was converted\n", stderr);
        return 1;
    }
}
