#include "support/run_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

static std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string programInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = (end > start ? folders.substr(start, end - start) : ".") + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

ProcessResult runProcess(const std::vector<std::string>& arguments, const std::string& input,
                         const std::string& workingDirectory) {
    std::string program = arguments.at(0);
    if (program.find('/') == std::string::npos) {
        program = programInPath(program);
        if (program.empty())
            return {127, {}, arguments[0] + " is not installed (scripts/install_deps.sh installs what the tests need)"};
    }
    // Files rather than pipes: no deadlock however much the program prints.
    const std::string folder = makeTempFolder("process");
    if (folder.empty()) return {-1, {}, "no temporary folder could be made"};
    const std::string in = std::string(folder) + "/in", out = std::string(folder) + "/out",
                      err = std::string(folder) + "/err";
    std::ofstream(in, std::ios::binary) << input;

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int inFile = open(in.c_str(), O_RDONLY), outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                  errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(inFile, 0);
        dup2(outFile, 1);
        dup2(errFile, 2);
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int raw = 0;
    while (waitpid(child, &raw, 0) < 0) {}
    ProcessResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), readWhole(out), readWhole(err)};
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(folder.c_str());
    return result;
}
