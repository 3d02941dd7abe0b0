#include "support/run_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

static std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ProcessResult runProcess(const std::vector<std::string>& arguments, const std::string& input,
                         const std::string& workingDirectory) {
    // Files rather than pipes: no deadlock however much the program prints.
    char folder[] = "/tmp/tegrel-process-XXXXXX";
    if (mkdtemp(folder) == nullptr) return {-1, {}, "mkdtemp failed"};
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
        execv(argv[0], argv.data());
        _exit(127);
    }
    int raw = 0;
    while (waitpid(child, &raw, 0) < 0) {}
    ProcessResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), readWhole(out), readWhole(err)};
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(folder);
    return result;
}
