/*
 * Runs one pulseaudio process in a private folder and points this process's environment at its
 * socket. Start prepares the folder and the environment, and Launch spawns the server and polls
 * until it answers. Restart goes through Kill and ClearAfterKill to Launch, keeping the folder so
 * that clients find the new server at the old path. Inputs are modules inside the server,
 * remembered by index for unloading, and vanish with it.
 */
#include "PulseAudioServer.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

bool PulseAudioServer::Start(std::string& why) {
    m_dir = MakeRuntimeFolder("tonescribe-pulse");
    if (m_dir.empty()) {
        why = "cannot make a runtime folder";
        return false;
    }
    const std::string xdg = m_dir + "/xdg", run = m_dir + "/run", state = m_dir + "/state";
    for (const std::string& d : {xdg, run, state}) {
        if (mkdir(d.c_str(), 0700) != 0) {
            why = "cannot make " + d;
            return false;
        }
    }
    // Set before Launch, as the server and pactl inherit it. The server is given no socket path of
    // its own: it puts "native" into PULSE_RUNTIME_PATH, which is where PULSE_SERVER points.
    setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", run.c_str(), 1);
    setenv("PULSE_STATE_PATH", state.c_str(), 1);
    setenv("PULSE_COOKIE", (state + "/cookie").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + run + "/native").c_str(), 1);
    unsetenv("PULSE_SINK");
    unsetenv("PULSE_SOURCE");
    return Launch(why);
}

namespace {

// Shared by Launch and MakeDevices, so the sink is the same whether it is there from the start or
// loaded later.
constexpr const char* kSinkModule = "module-null-sink sink_name=test_sink rate=44100 channels=2";

}  // namespace

bool PulseAudioServer::Launch(std::string& why, bool withSink) {
    if (FindOnPath("pulseaudio").empty()) {
        why = "pulseaudio is not installed";
        return false;
    }
    const std::string cookie = m_dir + "/state/cookie";
    // With -n the default script is not read, so just the modules given by -L are loaded, in their
    // order. The idle time of -1 keeps the server up while no client is connected.
    std::vector<std::string> args{"pulseaudio",     "-n",
                                  "--daemonize=no", "--exit-idle-time=-1",
                                  "--system=false", "--log-target=stderr"};
    if (withSink) {
        args.insert(args.end(), {"-L", kSinkModule});
    }
    args.insert(args.end(),
                {"-L", "module-native-protocol-unix auth-anonymous=1 auth-cookie=" + cookie});
    m_pid = Spawn(args, m_dir + "/pulse.log");
    if (m_pid < 0) {
        why = "cannot start pulseaudio";
        return false;
    }
    // Ready when the socket accepts a client (its sink is made before): ask
    // pactl, for up to 10 s.
    bool exited = false;
    // waitpid returns 0 while the server runs and its pid once it has ended, so an early exit
    // stops the wait at once instead of using up the 10 s.
    const bool ready = WaitUntil(
        [this, &exited] {
            int status = 0;
            exited = waitpid(m_pid, &status, WNOHANG) == m_pid;
            return exited || std::system("pactl info >/dev/null 2>&1") == 0;
        },
        10000);
    if (exited) {
        // The process is already reaped here and its id may be reused, so it must not be signalled
        // later.
        m_pid = -1;
        why = "pulseaudio exited at once:\n" + Log();
        return false;
    }
    if (!ready) {
        // The log has to be read before Stop, which deletes it with the folder. After this failure
        // a new server needs Start, not Restart.
        why = "pulseaudio did not answer within 10 s:\n" + Log();
        Stop();
        return false;
    }
    return true;
}

void PulseAudioServer::Stop() {
    End(m_pid, SIGTERM);
    if (!m_dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        m_dir.clear();
    }
    m_inputModules.clear();
}

void PulseAudioServer::Kill() {
    End(m_pid, SIGKILL);
}

// Module indexes belong to the server that gave them out, so they are dropped and a test adds its
// inputs again. Files that are already gone are no error.
void PulseAudioServer::ClearAfterKill() {
    m_inputModules.clear();
    // A killed server leaves its socket and pid file behind.
    std::error_code ec;
    std::filesystem::remove(m_dir + "/run/native", ec);
    std::filesystem::remove(m_dir + "/run/pid", ec);
}

bool PulseAudioServer::Restart(std::string& why) {
    Kill();
    ClearAfterKill();
    return Launch(why);
}

// The socket module is still loaded, so clients can connect to a server without a sink until
// MakeDevices adds one.
bool PulseAudioServer::RestartWithoutDevices(std::string& why) {
    Kill();
    ClearAfterKill();
    return Launch(why, false);
}

// pactl prints the module's index on success, so empty output means that the load failed.
bool PulseAudioServer::MakeDevices(std::string& why) {
    if (Shell(std::string("pactl load-module ") + kSinkModule).empty()) {
        why = "the sink was not made:\n" + Log();
        return false;
    }
    // The first sink becomes the default one.
    if (!WaitUntil(
            [] { return Shell("pactl info").find("Default Sink: test_sink") != std::string::npos; },
            5000)) {
        why = "the sink made is not the default:\n" + Log();
        return false;
    }
    return true;
}

void PulseAudioServer::Pause() {
    // With no server m_pid is -1, which kill would take as all processes this user may signal.
    if (m_pid > 0) {
        kill(m_pid, SIGSTOP);
    }
}

void PulseAudioServer::Resume() {
    if (m_pid > 0) {
        kill(m_pid, SIGCONT);
    }
}

std::string PulseAudioServer::Log() const {
    return ReadFile(m_dir + "/pulse.log");
}

// The source makes its own tone, so no player has to feed it. The printed index, say "7" and a
// newline, is cut to "7" and kept for RemoveInput.
bool PulseAudioServer::AddInput(const std::string& name, int hz, std::string& why) {
    const std::string index = Shell("pactl load-module module-sine-source source_name=" + name +
                                    " rate=44100 frequency=" + std::to_string(hz));
    if (index.empty()) {
        why = "module-sine-source did not load:\n" + Log();
        return false;
    }
    m_inputModules[name] = index.substr(0, index.find_first_of(" \t\n"));
    return true;
}

bool PulseAudioServer::RemoveInput(const std::string& name) {
    const auto found = m_inputModules.find(name);
    if (found == m_inputModules.end()) {
        return false;
    }
    const bool unloaded = std::system(("pactl unload-module " + found->second).c_str()) == 0;
    // Dropped even if the unload failed, so a second call for this name returns false.
    m_inputModules.erase(found);
    return unloaded;
}
