// A private Xvfb X server for one program: it picks a free display number,
// which Start returns, and dies with the program. For the real-window test
// and the application's measurements.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class XvfbServer {
  public:
    XvfbServer() = default;
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts Xvfb with one screen of `geometry` (e.g. "1280x1024x24"); the
    // display (":N"), or empty when it could not start.
    std::string Start(const std::string& geometry) {
        int fds[2];
        if (pipe(fds) != 0) {
            return {};
        }
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: a program connecting just as the last client left
            // would otherwise meet a server resetting, and be refused.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(),
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the number and then a line feed, in two writes: read up
        // to the line feed before closing, or its second write fails and it exits.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            Stop();
            return {};
        }
        return ":" + number;
    }

    pid_t Pid() const { return m_pid; }

    void Stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

  private:
    pid_t m_pid = -1;
};
