// A private PulseAudio server for one test: a null sink named test_sink, an
// anonymous unix socket in a fresh 0700 runtime folder, run in the foreground
// and stopped by its own process id. The environment is pointed at it (so
// libpulse, pactl and Tonescribe's backend reach it and nothing else).
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

class PulseServer {
  public:
    PulseServer() = default;
    ~PulseServer() { Stop(); }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the server and waits until it answers; false (with `why`) if it
    // cannot be started, for example when pulseaudio is not installed.
    // `modules` are more -L arguments (module name and its arguments).
    bool Start(std::string& why, const std::vector<std::string>& modules = {});
    // SIGTERM, then waits for the process and removes the runtime folder.
    // Idempotent.
    void Stop();
    // Ends the server (SIGKILL, as a crash) but keeps its runtime folder, so
    // that Restart brings a new server up where clients look for it.
    void Kill();
    bool Restart(std::string& why);
    // SIGSTOP and SIGCONT: a server that hangs, and comes back.
    void Pause();
    void Resume();
    // The server's log, for failure messages.
    std::string Log() const;
    pid_t Pid() const { return m_pid; }

  private:
    bool Launch(std::string& why);

    std::string m_dir;
    std::vector<std::string> m_modules;
    pid_t m_pid = -1;
};
