// A private sound server for one test, reached through the PulseAudio
// protocol: PulseAudio itself, or PipeWire with its session manager and its
// PulseAudio front (what most desktops run). Start points this process's
// environment at it, so libpulse, pactl and Tonescribe's backend reach it and
// nothing else; every process it starts dies with the test.
//
// The two differ where a desktop's do: the sink a tone plays on (a null sink
// named test_sink; PipeWire's own auto_null when there is no hardware), how
// long a restart takes before the devices are there, and how a whistling
// input is made (see AddInput). Tests name the server they need as a
// parameter (ServerKind) and ask the server, not themselves, for its names.
//
// Not thread-safe: the test's own thread only.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

enum class ServerKind { PulseAudio, PipeWire };

// "PulseAudio" or "PipeWire": the parameter's name in the tests' names.
const char* KindName(ServerKind kind);
// How GoogleTest names a test's parameter.
inline void PrintTo(ServerKind kind, std::ostream* out) {
    *out << KindName(kind);
}

class SoundServer {
  public:
    static std::unique_ptr<SoundServer> Make(ServerKind kind);
    virtual ~SoundServer() = default;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Starts the server and returns once it answers with its devices; false
    // (with `why`) if it cannot, for example when it is not installed.
    virtual bool Start(std::string& why) = 0;
    // Ends every process of the server and removes its runtime folder.
    // Idempotent.
    virtual void Stop() = 0;
    // Ends the server as a crash does (SIGKILL) but keeps its runtime folder,
    // so that Restart brings a new one up where clients look for it.
    virtual void Kill() = 0;
    // Starts it again after Kill; returns once it answers with its devices.
    // Inputs added before are not made again.
    virtual bool Restart(std::string& why) = 0;
    // Starts it again after Kill without its devices: a server that answers
    // a moment before its devices are there (PulseAudio with no sink yet;
    // PipeWire before its session manager, which makes and links them).
    // Returns once it answers; MakeDevices then makes them and returns once
    // the sink is there.
    virtual bool RestartWithoutDevices(std::string& why) = 0;
    virtual bool MakeDevices(std::string& why) = 0;
    // Restarts the session manager alone (PipeWire's wireplumber, as a
    // desktop update or `systemctl --user restart wireplumber` does) and
    // returns once the server answers with its devices again. False, with
    // `why`, when there is none to restart (PulseAudio) or it does not.
    virtual bool RestartSessionManager(std::string& why) {
        why = "this server has no session manager";
        return false;
    }
    // SIGSTOP and SIGCONT to every process: a server that hangs, and comes back.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Its logs, for failure messages.
    virtual std::string Log() const = 0;

    // The sink the tone plays on, whose monitor is the playback mix.
    virtual std::string Sink() const = 0;
    std::string PlaybackMix() const { return Sink() + ".monitor"; }
    // An input (a source that is not a monitor) named `name` that records a
    // sine of `hz` without end: a microphone someone whistles into. False
    // (with `why`) when it cannot be made.
    virtual bool AddInput(const std::string& name, int hz, std::string& why) = 0;
    // Unplugs an input made by AddInput.
    virtual bool RemoveInput(const std::string& name) = 0;

    // Runs a shell command; its standard output (standard error is dropped).
    static std::string Shell(const std::string& command);

    // For the servers and for tests that run clients beside them (a player):
    // a fresh 0700 folder under /tmp named after `prefix`; empty on failure.
    static std::string MakeRuntimeFolder(const std::string& prefix);
    // Starts `args` (the program found on PATH) with its output in `logFile`
    // and `env` (NAME=value) added to the environment; the pid, or -1.
    static pid_t Spawn(const std::vector<std::string>& args, const std::string& logFile,
                       const std::vector<std::string>& env = {});
    // Runs `spawn` on the one thread that forks every server (see Spawn).
    static pid_t OnSpawningThread(const std::function<pid_t()>& spawn);
    static pid_t Fork(const std::string& program, std::vector<char*>& argv,
                      std::vector<char*>& envp, const std::string& logFile);
    // SIGCONT, then `signal`, then waits for it; sets `pid` to -1.
    static void End(pid_t& pid, int signal);

  protected:
    SoundServer() = default;

    // The first `name` on PATH, or empty.
    static std::string FindOnPath(const std::string& name);
    // Polls `ready` every 50 ms for up to `ms`; whether it came true.
    static bool WaitUntil(const std::function<bool()>& ready, int ms);
    static std::string ReadFile(const std::string& path);
};
