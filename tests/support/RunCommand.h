// Runs a shell command as a user would type it, for the tests that drive the
// programs whole: what it wrote on standard output (redirect stderr into it
// with 2>&1 where that is wanted) and its exit status, 128 + the signal's
// number when a signal ended it. Any thread.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testrun {

struct Result {
    int status = -1;
    std::string out;
};

inline Result RunCommand(const std::string& command) {
    Result r;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[8192];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            r.out.append(buffer, got);
        }
        const int raw = pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return r;
}

}  // namespace testrun
