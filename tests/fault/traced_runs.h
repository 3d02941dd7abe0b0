// Running a program under strace: once cleanly to see which system calls it makes, then again with
// one of those calls made to fail, or the program killed as it makes it.
#pragma once
#include <string>
#include <vector>

struct TracedCall {
    std::string name;
    int occurrence;    // 1 for the first call of this name in the run, as strace's `when` counts
    std::string line;  // as strace wrote it
};

struct TracedRun {
    int status;          // the program's exit status, or 128 + signal
    std::string output;  // its standard output and error
    std::vector<TracedCall> calls;
    bool injected;  // strace reports the fault as made
    bool killed;
};

// Runs `command` under strace with `injection` (strace's `-e inject=` text; empty for a clean run),
// tracing `traced` (strace's `-e trace=` text). `environment` entries (NAME=value) are added to ours.
TracedRun runTraced(const std::vector<std::string>& command, const std::string& traced, const std::string& injection,
                    const std::vector<std::string>& environment, const std::string& scratchFolder);

// Index of the first call at or after `from` that has `text` as a whole argument, leaving out the start
// of the program (whose argument list names every path); calls.size() when there is none.
size_t firstMention(const std::vector<TracedCall>& calls, const std::string& text, size_t from);
