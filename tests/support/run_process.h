// Runs a program as a user would from a shell, and collects what it printed and how it ended.
#pragma once
#include <string>
#include <vector>

struct ProcessResult {
    int status;          // exit status; 128 + the signal's number if a signal ended it
    std::string output;  // standard output
    std::string errors;  // standard error
};

// `arguments[0]` is the program's path, or a name looked up in PATH; a program that is not installed ends
// with status 127 and says so on standard error. `input` is its standard input.
// The program's path from PATH; empty when it is not there.
std::string programInPath(const std::string& name);

ProcessResult runProcess(const std::vector<std::string>& arguments, const std::string& input = {},
                         const std::string& workingDirectory = {});
