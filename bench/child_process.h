// Running a sibling program of the benchmark and reading what it says.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// The folder of this program, where the other benchmark programs and the game are built.
inline std::string siblingPath(const char* argv0, const std::string& name) {
    const std::string self = argv0;
    const auto slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + name;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's standard output, or its standard error when `readErr`
};

inline Child spawn(const std::vector<std::string>& args, bool readErr) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], readErr ? 2 : 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, readErr ? 1 : 2);
        close(fds[0]);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads the child's lines until one starts with `prefix` (its rest returned) or the output ends.
inline std::string readUntil(const Child& c, const std::string& prefix) {
    std::string line;
    char ch;
    while (read(c.out, &ch, 1) == 1) {
        if (ch != '\n') {
            line += ch;
            continue;
        }
        const auto at = line.find(prefix);
        if (at != std::string::npos) return line.substr(at + prefix.size());
        line.clear();
    }
    return {};
}

// Waits for the child; its exit status, and its peak resident memory in KiB in `peakKiB`.
inline int finish(Child& c, long* peakKiB = nullptr) {
    int status = 0;
    rusage use{};
    wait4(c.pid, &status, 0, &use);
    close(c.out);
    if (peakKiB) *peakKiB = use.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program to its end and gives the "key value" lines of its standard output.
inline std::map<std::string, std::string> report(const std::vector<std::string>& args) {
    Child c = spawn(args, false);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(c.out, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    std::map<std::string, std::string> values;
    if (finish(c) != 0) return values;
    std::istringstream lines(text);
    for (std::string key, value; lines >> key >> value;) values[key] = value;
    return values;
}

}  // namespace bench
