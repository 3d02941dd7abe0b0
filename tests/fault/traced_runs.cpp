#include "traced_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

static std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One line per call; signals (---) and the end (+++) are not calls.
static std::vector<TracedCall> callsOf(const std::string& log) {
    std::vector<TracedCall> calls;
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t open = line.find('(');
        if (open == std::string::npos || open == 0 || line[0] == '-' || line[0] == '+') continue;
        const std::string name = line.substr(0, open);
        if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) continue;
        calls.push_back({name, ++counts[name], line});
    }
    return calls;
}

TracedRun runTraced(const std::vector<std::string>& command, const std::string& traced, const std::string& injection,
                    const std::vector<std::string>& environment, const std::string& scratchFolder) {
    const std::string log = scratchFolder + "/strace.log";
    const std::string output = scratchFolder + "/output.txt";
    std::vector<std::string> words = {TEGREL_STRACE, "-q", "-s", "4096", "-o", log, "-e", "trace=" + traced};
    if (!injection.empty()) words.insert(words.end(), {"-e", "inject=" + injection});
    words.push_back("--");
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Ours, then every other variable of this process: a name given here replaces the one inherited.
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& given : environment) replaced = replaced || given.rfind(name, 0) == 0;
        if (!replaced) variables.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = -1;
    TracedRun run = {-1, "", {}, false, false};
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = fileText(output);
    const std::string text = fileText(log);
    run.calls = callsOf(text);
    run.injected = text.find("(INJECTED)") != std::string::npos;
    run.killed = text.find("+++ killed by SIGKILL") != std::string::npos;
    unlink(log.c_str());
    unlink(output.c_str());
    return run;
}

// Only a whole quoted argument counts: the start-up of a sanitized program reads its own command line.
size_t firstMention(const std::vector<TracedCall>& calls, const std::string& text, size_t from) {
    const std::string argument = "\"" + text + "\"";
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].name != "execve" && calls[i].line.find(argument) != std::string::npos) return i;
    return calls.size();
}
