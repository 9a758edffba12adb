// tonescribe's command line against a private sound server, as a user runs
// it: an input name is checked against the server's inputs before anything
// is kept. The program runs without a display here, so a name that passes
// ends at the missing desktop instead.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoundServer.h"

namespace {

namespace fs = std::filesystem;

class CommandLineOnServer : public ::testing::TestWithParam<ServerKind> {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tonescribe-config-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        config = tmpl;
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
        ASSERT_TRUE(server->AddInput("classmic", 440, why)) << why;
    }
    void TearDown() override {
        server->Stop();
        fs::remove_all(config);
    }

    // Runs tonescribe with `args`, on the server, with no display; stdout
    // and stderr together.
    std::pair<int, std::string> Run(const std::string& args) {
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
            "TONESCRIBE_AUDIO=pulse XDG_CONFIG_HOME='" +
            config.string() + "' '" + TONESCRIBE_EXE + "' " + args + " 2>&1 </dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return {-1, ""};
        }
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            out.append(buffer, got);
        }
        const int raw = pclose(pipe);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
    }

    std::unique_ptr<SoundServer> server = SoundServer::Make(GetParam());
    fs::path config;
};

TEST_P(CommandLineOnServer, AnInputNameIsCheckedBeforeItIsKept) {
    struct Row {
        const char* name;
        const char* args;
        std::vector<const char*> says;
        std::vector<const char*> saysNot;
    };
    const Row rows[] = {
        {"unknown_name",
         "--input nosuch",
         {"has no input named 'nosuch'; nothing was changed", "playback", "microphone", "classmic"},
         {"graphical desktop"}},
        {"known_name", "--input classmic", {"graphical desktop"}, {"no input named"}},
        {"the_two_kinds", "--input=microphone", {"graphical desktop"}, {"no input named"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto [status, out] = Run(row.args);
        EXPECT_EQ(status, 1) << out;
        for (const char* text : row.says) {
            EXPECT_NE(out.find(text), std::string::npos) << text << " in:\n" << out;
        }
        for (const char* text : row.saysNot) {
            EXPECT_EQ(out.find(text), std::string::npos) << text << " in:\n" << out;
        }
        EXPECT_FALSE(fs::exists(config / "Quillmere" / "Tonescribe.conf"));
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, CommandLineOnServer,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
