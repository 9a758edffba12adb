// A private Wayland compositor for one program: weston with its headless
// back end and software rendering, listening on a socket in a runtime folder
// of its own, dying with the program; in debug mode, so that a test can read
// the screen back with weston-screenshooter (Screenshot). It renders with
// pixman, or with its GL renderer on Mesa's software GL, which (like a
// desktop's GPU compositor) copies a client's shared-memory buffer into a
// texture and lets it go at once. For the real-window test and the
// application's measurements on Wayland.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

class WestonServer {
  public:
    WestonServer() = default;
    ~WestonServer() { Stop(); }
    WestonServer(const WestonServer&) = delete;
    WestonServer& operator=(const WestonServer&) = delete;

    enum class Renderer { Pixman, Gl };

    // Starts weston with one output of `width` x `height`; true once its
    // socket is there (RuntimeDir() / Socket()).
    bool Start(int width, int height, Renderer renderer = Renderer::Pixman) {
        char folder[] = "/tmp/tonescribe-weston-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            return false;
        }
        m_dir = folder;
        chmod(m_dir.c_str(), 0700);
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("XDG_RUNTIME_DIR", m_dir.c_str(), 1);
            const std::string log = m_dir + "/weston.log";
            const std::string w = "--width=" + std::to_string(width);
            const std::string h = "--height=" + std::to_string(height);
            const std::string logArg = "--log=" + log;
            // --debug: weston-screenshooter may read the screen back.
            execlp("weston", "weston", "--backend=headless-backend.so", "--socket=wayland-test",
                   renderer == Renderer::Gl ? "--use-gl" : "--use-pixman", "--idle-time=0",
                   "--debug", w.c_str(), h.c_str(), logArg.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(m_dir + "/" + Socket())) {
                return true;
            }
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    const std::string& RuntimeDir() const { return m_dir; }
    pid_t Pid() const { return m_pid; }

    // The screen as the compositor shows it now, as a PNG file's path (empty
    // when it could not be taken).
    std::string Screenshot() const {
        const std::string command = "cd '" + m_dir + "' && XDG_RUNTIME_DIR='" + m_dir +
                                    "' WAYLAND_DISPLAY=" + Socket() +
                                    " weston-screenshooter >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return {};
        }
        std::string newest;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("wayland-screenshot-", 0) == 0 && entry.path().string() > newest) {
                newest = entry.path().string();
            }
        }
        return newest;
    }
    static std::string Socket() { return "wayland-test"; }

    void Stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (!m_dir.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_dir, ignored);
            m_dir.clear();
        }
    }

  private:
    pid_t m_pid = -1;
    std::string m_dir;
};
