// A private PulseAudio server for one test: a null sink named test_sink, an
// anonymous unix socket in a fresh 0700 runtime folder, run in the foreground
// and stopped by its own process id. The environment is pointed at it (so
// libpulse, pactl and Tonescribe's backend reach it and nothing else).
#pragma once

#include <sys/types.h>
#include <string>

class PulseServer {
  public:
    PulseServer() = default;
    ~PulseServer() { Stop(); }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the server and waits until it answers; false (with `why`) if it
    // cannot be started, for example when pulseaudio is not installed.
    bool Start(std::string& why);
    // SIGTERM, then waits for the process. Idempotent.
    void Stop();
    // The server's log, for failure messages.
    std::string Log() const;

  private:
    std::string m_dir;
    pid_t m_pid = -1;
};
