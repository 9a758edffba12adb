#include "SoundServer.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "PipeWireServer.h"
#include "PulseAudioServer.h"

extern char** environ;

const char* KindName(ServerKind kind) {
    return kind == ServerKind::PipeWire ? "PipeWire" : "PulseAudio";
}

std::unique_ptr<SoundServer> SoundServer::Make(ServerKind kind) {
    if (kind == ServerKind::PipeWire) {
        return std::make_unique<PipeWireServer>();
    }
    return std::make_unique<PulseAudioServer>();
}

std::string SoundServer::FindOnPath(const std::string& name) {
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

std::string SoundServer::MakeRuntimeFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // Fills in the X characters inside pattern itself, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

pid_t SoundServer::Spawn(const std::vector<std::string>& args, const std::string& logFile,
                         const std::vector<std::string>& env) {
    const std::string program = FindOnPath(args.at(0));
    if (program.empty()) {
        return -1;
    }
    // Everything the child needs is made before fork: it only execs.
    std::vector<std::string> own(args);
    std::vector<char*> argv;
    for (std::string& a : own) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // The environment, with `env` replacing what it names.
    std::vector<std::string> environment(env);
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& mine : env) {
            replaced = replaced || mine.compare(0, name.size(), name) == 0;
        }
        if (!replaced) {
            environment.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // The server must not outlive the test (a test that aborts would leave it
    // holding the test's output open), nor write into the test's output. The
    // parent-death signal follows the thread that forked, not the process:
    // a server started from a short-lived thread (a restart run beside the
    // window's event loop) would be killed when that thread ends. So every
    // server is forked by one thread that lives as long as the process.
    return OnSpawningThread([&] { return Fork(program, argv, envp, logFile); });
}

pid_t SoundServer::OnSpawningThread(const std::function<pid_t()>& spawn) {
    // Made once and never destroyed: the thread waits on it to the process's
    // end, and a condition variable destroyed under a waiter never returns.
    struct Spawner {
        std::mutex lock;
        std::condition_variable changed;
        const std::function<pid_t()>* pending = nullptr;
        pid_t result = -1;
        bool finished = false;
        std::mutex one;  // one request at a time
    };
    static Spawner* const s = [] {
        auto* made = new Spawner;
        std::thread([made] {
            std::unique_lock<std::mutex> held(made->lock);
            for (;;) {
                made->changed.wait(held, [made] { return made->pending != nullptr; });
                made->result = (*made->pending)();
                made->pending = nullptr;
                made->finished = true;
                made->changed.notify_all();
            }
        }).detach();
        return made;
    }();
    std::lock_guard<std::mutex> only(s->one);
    std::unique_lock<std::mutex> held(s->lock);
    s->finished = false;
    s->pending = &spawn;
    s->changed.notify_all();
    s->changed.wait(held, [] { return s->finished; });
    return s->result;
}

pid_t SoundServer::Fork(const std::string& program, std::vector<char*>& argv,
                        std::vector<char*>& envp, const std::string& logFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int null = open("/dev/null", O_RDONLY);
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(null, 0);
        dup2(log >= 0 ? log : null, 1);
        dup2(log >= 0 ? log : null, 2);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

void SoundServer::End(pid_t& pid, int signal) {
    if (pid > 0) {
        kill(pid, SIGCONT);  // a paused process could not end
        kill(pid, signal);
        int status = 0;
        // Waits for the end and reaps the process, so the caller may then remove its files.
        waitpid(pid, &status, 0);
        pid = -1;
    }
}

bool SoundServer::WaitUntil(const std::function<bool()>& ready, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is asked at least once, even with ms at 0, and the deadline is checked only
    // between asks.
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string SoundServer::Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[512];
        // A line longer than the buffer arrives in pieces, which are joined again in out.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            out += buffer;
        }
        // The exit status is dropped, so a command that fails without printing looks the same as
        // one with no output.
        pclose(pipe);
    }
    return out;
}

std::string SoundServer::ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    // A file that cannot be opened yields an empty string, not an error.
    s << in.rdbuf();
    return s.str();
}
