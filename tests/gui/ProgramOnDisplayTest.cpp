// The real program on a private display: its --scale against the screen it
// gets, and the display going away under it (a session ends, a remote
// display drops, the compositor crashes), after which it ends by itself
// with a failure status, without a crash signal, and says why on stderr.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryFolder.h"
#include "WestonServer.h"
#include "XvfbServer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The name of the X server's top-level window named with "Tonescribe" on
// `display`, empty when there is none (there is no window manager: the
// program's frame is a child of the root).
std::string TonescribeWindowName(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    bool found = false;
    std::string found_name;
    // _NET_WM_NAME: the name in UTF-8 (WM_NAME holds it in Latin-1).
    xcb_atom_t utf8Name = XCB_ATOM_WM_NAME;
    if (xcb_connection_has_error(c) == 0) {
        static const char kNetWmName[] = "_NET_WM_NAME";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, sizeof kNetWmName - 1, kNetWmName), nullptr);
        if (atom != nullptr) {
            if (atom->atom != XCB_ATOM_NONE) {
                utf8Name = atom->atom;
            }
            free(atom);
        }
    }
    if (xcb_connection_has_error(c) == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
        if (tree != nullptr) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
                xcb_get_property_reply_t* name = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, children[i], utf8Name, XCB_ATOM_ANY, 0, 256),
                    nullptr);
                if (name != nullptr) {
                    const std::string text(
                        static_cast<const char*>(xcb_get_property_value(name)),
                        static_cast<std::size_t>(xcb_get_property_value_length(name)));
                    found = text.find("Tonescribe") != std::string::npos;
                    found_name = found ? text : "";
                    free(name);
                }
            }
            free(tree);
        }
    }
    xcb_disconnect(c);
    return found_name;
}

bool XHasTonescribeWindow(const std::string& display) {
    return !TonescribeWindowName(display).empty();
}

bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        if (ready()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class ProgramOnDisplay : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(made.Path().empty()); }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // Starts Tonescribe with `env` added and `args`, stderr to a file.
    void Launch(const std::vector<std::string>& env, const std::vector<std::string>& args = {}) {
        pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("HOME", dir.c_str(), 1);
            unsetenv("XDG_CONFIG_HOME");
            setenv("TONESCRIBE_AUDIO", "virtual", 1);
            for (const std::string& e : env) {
                const std::size_t eq = e.find('=');
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
            }
            const std::string err = dir + "/stderr";
            freopen(err.c_str(), "w", stderr);
            std::vector<char*> argv{const_cast<char*>(TONESCRIBE_EXE)};
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            execv(TONESCRIBE_EXE, argv.data());
            _exit(127);
        }
    }

    // Waits for the program's end; its raw wait status, or -1 after 20 s.
    int Ended() {
        int status = 0;
        const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                                   std::chrono::seconds(20));
        if (!ended) {
            return -1;
        }
        pid = -1;
        return status;
    }

    TemporaryFolder made{"tonescribe-program"};
    const std::string dir = made.Path().string();
    pid_t pid = -1;
};

// A scale the screen cannot show whole is lowered to the largest it can,
// with a line saying so; one that fits is kept without a word.
TEST_F(ProgramOnDisplay, AScaleTooLargeForTheScreenIsLowered) {
    struct Row {
        const char* name;
        const char* screen;
        const char* scale;
        const char* says;  // null: nothing on stderr about the scale
    };
    const Row rows[] = {
        {"full_hd_at_2", "1920x1080x24", "2", nullptr},
        {"full_hd_at_3", "1920x1080x24", "3", "it is drawn at --scale 2"},
        {"full_hd_at_4", "1920x1080x24", "4", "it is drawn at --scale 2"},
        {"uhd_at_4", "3840x2160x24", "4", nullptr},
        {"small_laptop_at_2", "1366x768x24", "2", "it is drawn at --scale 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        XvfbServer xvfb;
        const std::string display = xvfb.Start(row.screen);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        Launch({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"}, {"--scale", row.scale});
        ASSERT_TRUE(
            WaitFor([&] { return XHasTonescribeWindow(display); }, std::chrono::seconds(20)))
            << Slurp(dir + "/stderr");
        kill(pid, SIGTERM);
        Ended();
        const std::string err = Slurp(dir + "/stderr");
        if (row.says != nullptr) {
            EXPECT_NE(err.find(std::string("at --scale ") + row.scale +
                               " this screen could not show the whole display"),
                      std::string::npos)
                << err;
            EXPECT_NE(err.find(row.says), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("--scale"), std::string::npos) << err;
        }
    }
}

// The program itself finds its catalogues beside it and takes the language
// from the environment as a desktop session sets it: the first of LANGUAGE's
// languages it has, else LC_ALL, LC_MESSAGES, LANG; English for English, C or
// a language it does not have.
TEST_F(ProgramOnDisplay, StartsInTheUsersLanguage) {
    struct Row {
        const char* name;
        std::vector<std::string> env;
        const char* title;
    };
    const Row rows[] = {
        {"language_de", {"LANGUAGE=de"}, "Stimmger\u00e4t - Tonescribe"},
        {"language_fr_under_lang_c", {"LANGUAGE=fr", "LANG=C"}, "Accordeur - Tonescribe"},
        {"lang_pt_br", {"LANGUAGE=", "LANG=pt_BR.UTF-8"}, "Afinador - Tonescribe"},
        {"lc_messages_it",
         {"LANGUAGE=", "LANG=C", "LC_MESSAGES=it_IT.UTF-8"},
         "Accordatore - Tonescribe"},
        {"unknown_then_nb", {"LANGUAGE=tlh:nb"}, "Stemmeapparat - Tonescribe"},
        {"english_and_c", {"LANGUAGE=en", "LANG=C"}, "Tuner - Tonescribe"},
        {"none_of_ours", {"LANGUAGE=", "LANG=ja_JP.UTF-8"}, "Tuner - Tonescribe"},
    };
    XvfbServer xvfb;
    const std::string display = xvfb.Start("1280x1024x24");
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> env{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "LC_ALL="};
        env.insert(env.end(), row.env.begin(), row.env.end());
        Launch(env, {"--display", "tuner"});
        // The caption is the tuner's once --display has been applied.
        std::string title;
        EXPECT_TRUE(WaitFor(
            [&] {
                title = TonescribeWindowName(display);
                return title == row.title;
            },
            std::chrono::seconds(20)))
            << title << "\n"
            << Slurp(dir + "/stderr");
        kill(pid, SIGTERM);
        EXPECT_NE(Ended(), -1);
    }
}

// A settings file can only help the start: whatever stands at its path,
// the window comes up with the defaults, one line on stderr says why, and
// what is there is left as it was. --notes writes a choice at once.
TEST_F(ProgramOnDisplay, SettingsThatCannotBeReadOrWrittenNeverStopTheStart) {
    namespace fs = std::filesystem;
    struct Row {
        const char* name;
        std::function<void(const fs::path& file)> make;  // what stands at the settings path
        std::vector<std::string> env;
        std::string says;  // on stderr, once
    };
    const fs::path home(dir);
    const Row rows[] = {
        {"a_named_pipe",
         [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         {},
         "is not a file (a named pipe)"},
        {"a_folder",
         [](const fs::path& f) { fs::create_directory(f); },
         {},
         "is not a file (a folder)"},
        {"a_hundred_megabytes",
         [](const fs::path& f) {
             std::ofstream(f) << "[Display]\nNotes=german\n";
             fs::resize_file(f, 100u << 20);
         },
         {},
         "is larger than a settings file can be"},
        {"a_folder_that_cannot_be_made",
         [](const fs::path&) {},
         {"XDG_CONFIG_HOME=" + dir + "/a-file/config"},
         "cannot be written"},
        {"no_home_folder",
         [](const fs::path&) {},
         {"HOME=" + dir + "/gone/home"},
         "the home folder '" + dir + "/gone/home' does not exist"},
    };
    XvfbServer xvfb;
    const std::string display = xvfb.Start("1280x1024x24");
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    std::ofstream(home / "a-file") << "a file where a folder would go\n";
    const fs::path file = home / ".config" / "Quillmere" / "Tonescribe.conf";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(home / ".config");
        fs::create_directories(file.parent_path());
        row.make(file);
        const auto kindBefore = fs::symlink_status(file).type();
        const auto sizeBefore = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        std::vector<std::string> env{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
        env.insert(env.end(), row.env.begin(), row.env.end());
        Launch(env, {"--notes", "solfege"});
        EXPECT_TRUE(
            WaitFor([&] { return XHasTonescribeWindow(display); }, std::chrono::seconds(20)))
            << Slurp(dir + "/stderr");
        kill(pid, SIGTERM);
        EXPECT_NE(Ended(), -1);
        const std::string err = Slurp(dir + "/stderr");
        const std::size_t said = err.find(row.says);
        EXPECT_NE(said, std::string::npos) << err;
        EXPECT_EQ(err.find("the settings file", err.find("the settings file") + 1),
                  std::string::npos)
            << "said more than once: " << err;
        EXPECT_EQ(fs::symlink_status(file).type(), kindBefore) << "what was there is left";
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(fs::file_size(file), sizeBefore);
        }
        EXPECT_FALSE(fs::exists(home / "gone")) << "a missing home folder is not made";
    }
}

TEST_F(ProgramOnDisplay, TheXServerDiesUnderTheWindow) {
    XvfbServer xvfb;
    const std::string display = xvfb.Start("1280x1024x24");
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    Launch({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(WaitFor([&] { return XHasTonescribeWindow(display); }, std::chrono::seconds(20)))
        << Slurp(dir + "/stderr");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // painting, idle
    kill(xvfb.Pid(), SIGKILL);
    const int status = Ended();
    ASSERT_NE(status, -1) << "still running 20 s after the display went";
    const std::string err = Slurp(dir + "/stderr");
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << err;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << err;
    EXPECT_NE(err.find("tonescribe: the connection to the display was lost"), std::string::npos)
        << err;
}

TEST_F(ProgramOnDisplay, TheCompositorDiesUnderTheWindow) {
    WestonServer weston;
    ASSERT_TRUE(weston.Start(1280, 1024)) << "weston did not start";
    // The requests Qt sends tell when the window is up.
    Launch({"XDG_RUNTIME_DIR=" + weston.RuntimeDir(), "WAYLAND_DISPLAY=" + weston.Socket(),
            "QT_QPA_PLATFORM=wayland", "WAYLAND_DEBUG=client"});
    ASSERT_TRUE(
        WaitFor([&] { return Slurp(dir + "/stderr").find("set_app_id") != std::string::npos; },
                std::chrono::seconds(20)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(weston.Pid(), SIGKILL);
    const int status = Ended();
    ASSERT_NE(status, -1) << "still running 20 s after the compositor went";
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    // Our own line, once, as on X11; not Qt's.
    const std::string err = Slurp(dir + "/stderr");
    const std::string ours = "tonescribe: the connection to the display was lost; ending.";
    const std::size_t first = err.find(ours);
    EXPECT_NE(first, std::string::npos) << err.substr(err.size() > 2000 ? err.size() - 2000 : 0);
    EXPECT_EQ(err.find(ours, first + 1), std::string::npos) << "said twice";
    EXPECT_EQ(err.find("The Wayland connection broke"), std::string::npos);
}

}  // namespace
