// Which sound backend the program takes at start-up, on a private server
// that is slow or frozen as it starts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "SoundServer.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {

// The choice at start-up. A server that is there but slow to answer (a busy
// machine, a desktop still starting) is still the one used: giving it up would
// leave the whole session on the virtual card. One that stays frozen is given
// up, with the reason on record.
class StartUpChoice : public ::testing::TestWithParam<ServerKind> {
  protected:
    void TearDown() override {
        server->Resume();
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
    }

    std::unique_ptr<SoundServer> server = SoundServer::Make(GetParam());
};

TEST_P(StartUpChoice, ASlowServerIsUsedAndAFrozenOneGivenUp) {
    std::string why;
    ASSERT_TRUE(server->Start(why)) << why;
    struct Case {
        const char* name;
        int frozenMs;  // how long the server does not answer; -1: throughout
        const char* backend;
    };
    for (const Case& c : {Case{"answers after 0.8 s", 800, "PulseAudio"},
                          Case{"stays frozen", -1, "virtual sound card"}}) {
        SCOPED_TRACE(c.name);
        server->Pause();
        std::thread thaw([this, &c] {
            if (c.frozenMs >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.frozenMs));
                server->Resume();
            }
        });
        AudioSystem::Instance().Use(nullptr);
        const std::string chosen = AudioSystem::Instance().Backend().Name();
        thaw.join();
        server->Resume();
        EXPECT_EQ(chosen, c.backend) << AudioSystem::Instance().Reason();
        if (c.frozenMs < 0) {
            EXPECT_NE(AudioSystem::Instance().Reason().find("did not answer"), std::string::npos)
                << AudioSystem::Instance().Reason();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, StartUpChoice,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) { return std::string(KindName(info.param)); });

}  // namespace
