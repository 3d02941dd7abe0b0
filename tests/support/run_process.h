// Runs a program as a user would from a shell, and collects what it printed and how it ended.
#pragma once
#include <string>
#include <vector>

struct ProcessResult {
    int status;          // exit status; 128 + the signal's number if a signal ended it
    std::string output;  // standard output
    std::string errors;  // standard error
};

// `arguments[0]` is the program's path. `input` is its standard input.
ProcessResult runProcess(const std::vector<std::string>& arguments, const std::string& input = {},
                         const std::string& workingDirectory = {});
