/*
 * Runs a private pulseaudio with its own fork and exec. Start prepares the folders and the
 * environment and remembers the extra modules; Launch builds the command line, forks and asks
 * pactl until the server answers, exits or runs out of time. Restart kills the process and goes
 * through Launch again with the same folder and modules. A positive m_pid means a child that has
 * not been reaped yet, and signals are sent only then.
 */
#include "PulseServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {
// The first `name` on PATH, or empty.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

bool MakePrivateDir(const std::string& path) {
    // A folder that already exists is accepted once its mode is set to 0700; any other mkdir error
    // fails. The errno test must directly follow mkdir.
    return mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && chmod(path.c_str(), 0700) == 0);
}
}  // namespace

bool PulseServer::Start(std::string& why, const std::vector<std::string>& modules) {
    // Kept because Restart takes no module list and must load the same ones.
    m_modules = modules;
    // A writable array, since mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/tonescribe-pulse-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        why = "cannot make a runtime folder";
        return false;
    }
    m_dir = tmpl;
    const std::string xdg = m_dir + "/xdg", run = m_dir + "/run", state = m_dir + "/state";
    for (const std::string& d : {xdg, run, state}) {
        if (!MakePrivateDir(d)) {
            why = "cannot make " + d;
            return false;
        }
    }
    const std::string cookie = state + "/cookie";
    // Both the forked server, through environ, and the pactl calls made with std::system pick
    // these up.
    setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", run.c_str(), 1);
    setenv("PULSE_STATE_PATH", state.c_str(), 1);
    setenv("PULSE_COOKIE", cookie.c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + run + "/native").c_str(), 1);
    // An inherited default sink or source could name a device that this server does not have.
    unsetenv("PULSE_SINK");
    unsetenv("PULSE_SOURCE");
    return Launch(why);
}

bool PulseServer::Launch(std::string& why) {
    const std::string cookie = m_dir + "/state/cookie";

    // The child's stderr goes to /dev/null, so the server has to write its log file itself for Log
    // to find anything.
    const std::string logTarget = "--log-target=file:" + m_dir + "/pulse.log";
    const std::string nativeModule =
        "module-native-protocol-unix auth-anonymous=1 auth-cookie=" + cookie;
    std::vector<std::string> args = {"pulseaudio",
                                     "-n",
                                     "--daemonize=no",
                                     "--exit-idle-time=-1",
                                     "--system=false",
                                     logTarget,
                                     "-L",
                                     "module-null-sink sink_name=test_sink rate=44100 channels=2",
                                     "-L",
                                     nativeModule};
    for (const std::string& module : m_modules) {
        args.push_back("-L");
        args.push_back(module);
    }
    // These pointers lead into the strings of args, so args must stay unchanged from here until
    // the exec. The closing null marks the end of the list for execve.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Looked up before the fork because execve does not search PATH, and so that a missing program
    // gets its own message instead of looking like an early exit.
    const std::string program = FindOnPath("pulseaudio");
    if (program.empty()) {
        why = "pulseaudio is not installed";
        return false;
    }
    m_pid = fork();
    if (m_pid == 0) {
        // The server must not outlive the test (a test that aborts would leave
        // it holding the test's output open), nor write into the test's output.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execve(program.c_str(), argv.data(), environ);
        // Reached only if execve fails. _exit leaves the parent's exit handlers and buffered
        // output alone in the child; the parent then sees a server that exited at once.
        _exit(127);
    }
    if (m_pid < 0) {
        why = "cannot start pulseaudio";
        return false;
    }
    // Ready when the socket accepts a client: ask pactl, for up to 10 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Returns 0 while the server runs and its pid once it has ended. That call also reaps it,
        // so m_pid is reset to keep Stop from signalling a number that may be reused.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            why = "pulseaudio exited at once:\n" + Log();
            return false;
        }
        if (std::system("pactl info >/dev/null 2>&1") == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Takes the log first, as Stop removes it along with the folder.
    why = "pulseaudio did not answer within 10 s:\n" + Log();
    Stop();
    return false;
}

void PulseServer::Stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGCONT);  // a paused server could not end
        kill(m_pid, SIGTERM);
        int status = 0;
        // Blocks until the process is gone, so the folder is not removed under a server still
        // shutting down.
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    if (!m_dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        m_dir.clear();
    }
}

void PulseServer::Kill() {
    if (m_pid > 0) {
        // SIGKILL ends a stopped process too, so no SIGCONT is needed here.
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

// Needs the folder from Start, so it belongs before Stop, which removes it and clears m_dir.
bool PulseServer::Restart(std::string& why) {
    Kill();
    // A killed server leaves its socket and pid file behind.
    std::error_code ec;
    std::filesystem::remove(m_dir + "/run/native", ec);
    std::filesystem::remove(m_dir + "/run/pid", ec);
    return Launch(why);
}

void PulseServer::Pause() {
    if (m_pid > 0) {
        kill(m_pid, SIGSTOP);
    }
}

void PulseServer::Resume() {
    if (m_pid > 0) {
        kill(m_pid, SIGCONT);
    }
}

std::string PulseServer::Log() const {
    std::ifstream in(m_dir + "/pulse.log");
    std::ostringstream s;
    // If the log cannot be opened, nothing is copied and the result is empty.
    s << in.rdbuf();
    return s.str();
}
