// The connection to a sound server on its own, on a private PulseAudio and
// PipeWire: the first connection, a server lost and found again, one that
// was never there, and devices lost while the server still answers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "SoundServer.h"
#include "platform/winmm/pulse/PulseConnection.h"
#include "platform/winmm/pulse/PulseLoopLock.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool WaitUntil(const std::function<bool()>& ready, int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < deadline) {
        if (ready()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

class PulseConnectionTest : public ::testing::TestWithParam<ServerKind> {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
    }

    std::unique_ptr<SoundServer> server = SoundServer::Make(GetParam());
};

// Connected at once; the server killed is noticed and ridden out, and a new
// one where the old was is found by itself, a second connection.
TEST_P(PulseConnectionTest, ALostServerIsRiddenOutAndFoundAgain) {
    PulseConnection connection;
    std::string why;
    ASSERT_TRUE(connection.Connect(2000, why)) << why;
    EXPECT_TRUE(connection.Alive());
    EXPECT_FALSE(connection.RidingOut());
    EXPECT_EQ(connection.Connections(), 1);

    server->Kill();
    ASSERT_TRUE(WaitUntil([&] { return !connection.Alive(); }, 3000));
    EXPECT_TRUE(connection.RidingOut());
    ASSERT_TRUE(server->Restart(why)) << why;
    EXPECT_TRUE(WaitUntil([&] { return connection.Alive(); }, 5000)) << server->Log();
    EXPECT_EQ(connection.Connections(), 2);
}

// No server at all: said at once (the connection is refused), not ridden
// out (there was nothing to lose), and a burst of calls that need one waits
// once, boundedly, then fails at once.
TEST_P(PulseConnectionTest, NoServerIsKnownAtOnceAndAsksQuietlyAfter) {
    server->Stop();
    PulseConnection connection;
    std::string why;
    const auto start = Clock::now();
    EXPECT_FALSE(connection.Connect(2000, why));
    EXPECT_LT(MsSince(start), 1000) << "a refused connection is not waited for";
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(connection.RidingOut());

    const auto first = Clock::now();
    EXPECT_FALSE(connection.Available());
    EXPECT_LE(MsSince(first), PulseConnection::kReconnectWaitMs + 150);
    const auto second = Clock::now();
    EXPECT_FALSE(connection.Available());
    EXPECT_LT(MsSince(second), 50) << "the calls after a failure fail at once";
}

// Devices lost while the server answers (its session manager restarting):
// ridden out until recorded data arrives again, which ends the ride-out; a
// ride-out under way keeps its start.
TEST_P(PulseConnectionTest, LostDevicesAreRiddenOutUntilDataComes) {
    PulseConnection connection;
    std::string why;
    ASSERT_TRUE(connection.Connect(2000, why)) << why;
    EXPECT_EQ(connection.LastDataAt(), 0);
    {
        PulseLoopLock lock(connection.Loop());
        connection.DevicesLostLocked();
    }
    EXPECT_TRUE(connection.RidingOut());
    EXPECT_TRUE(connection.Alive()) << "the connection itself is kept";
    {
        PulseLoopLock lock(connection.Loop());
        connection.DataArrivedLocked();
    }
    EXPECT_FALSE(connection.RidingOut());
    EXPECT_GT(connection.LastDataAt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, PulseConnectionTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) { return std::string(KindName(info.param)); });

}  // namespace
