// Bounded latency: when the user interface takes longer for a frame than a
// buffer lasts, the capture drops the oldest audio instead of letting it wait,
// and counts what it dropped. The virtual card runs on its real-time clock;
// the "user interface" is this test, which takes each notice from the message
// queue, spends a scripted time on the frame and hands the buffer back.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "LatencyProbe.h"
#include "platform/base/MessageQueue.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/MMSystem.h"
#include "platform/winmm/PcmFormat.h"
#include "platform/winmm/WaveInDevice.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {

using namespace std::chrono_literals;

const HWND kWindow = reinterpret_cast<HWND>(0x1a7e);
constexpr UINT kHdr = sizeof(WAVEHDR);
constexpr DWORD kBufferBytes = 8192;
constexpr double kBufferMs = 4096 / 44.1;

struct Recording {
    int frames = 0;
    double worstAgeMs = 0.0;    // at pick-up, frames after the first
    double droppedBytes = 0.0;  // as the device counted
    double expectedDrop = 0.0;  // what played but never reached a frame
};

// Records for `duration`, spending `frameCost` on every frame.
Recording Record(std::chrono::milliseconds frameCost, std::chrono::milliseconds duration) {
    const WAVEFORMATEX format = PcmFormat();
    std::vector<char> block(2 * kBufferBytes);
    WAVEHDR headers[2] = {};
    HWAVEIN in = nullptr;
    EXPECT_EQ(waveInOpen(&in, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(kWindow), 0,
                         CALLBACK_WINDOW),
              MMSYSERR_NOERROR);
    for (int i = 0; i < 2; ++i) {
        headers[i].lpData = block.data() + i * kBufferBytes;
        headers[i].dwBufferLength = kBufferBytes;
        EXPECT_EQ(waveInPrepareHeader(in, &headers[i], kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInAddBuffer(in, &headers[i], kHdr), MMSYSERR_NOERROR);
    }
    const auto start = LatencyProbe::Clock::now();
    EXPECT_EQ(waveInStart(in), MMSYSERR_NOERROR);

    Recording run;
    LatencyProbe probe;
    double framedBytes = 0.0;
    while (LatencyProbe::Clock::now() - start < duration) {
        MSG msg;
        if (!MessageQueue::Instance().WaitPop(msg, 1000)) {
            ADD_FAILURE() << "no buffer within a second";
            break;
        }
        auto* header = reinterpret_cast<WAVEHDR*>(msg.lParam);
        EXPECT_EQ(header->dwBytesRecorded, kBufferBytes);
        const double age =
            probe.AgeMs(reinterpret_cast<const short*>(header->lpData),
                        static_cast<int>(header->dwBytesRecorded / 2), LatencyProbe::Clock::now());
        if (run.frames > 0) {
            run.worstAgeMs = std::max(run.worstAgeMs, age);
        }
        ++run.frames;
        framedBytes += header->dwBytesRecorded;
        std::this_thread::sleep_for(frameCost);
        EXPECT_EQ(waveInAddBuffer(in, header, kHdr), MMSYSERR_NOERROR);
    }
    const double elapsed =
        std::chrono::duration<double>(LatencyProbe::Clock::now() - start).count();
    run.droppedBytes =
        static_cast<double>(AudioSystem::Instance().Find<WaveInDevice>(in)->DroppedBytes());
    run.expectedDrop = elapsed * 88200.0 - framedBytes;
    EXPECT_EQ(waveInReset(in), MMSYSERR_NOERROR);
    for (WAVEHDR& header : headers) {
        EXPECT_EQ(waveInUnprepareHeader(in, &header, kHdr), MMSYSERR_NOERROR);
    }
    EXPECT_EQ(waveInClose(in), MMSYSERR_NOERROR);
    MSG late;
    while (MessageQueue::Instance().TryPop(late)) {
    }
    return run;
}

class Latency : public ::testing::Test {
  protected:
    void SetUp() override {
        auto card = std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime);
        card->SetInput(VirtualSoundCard::kMicrophoneLine, LatencyProbe::Ramp());  // selected
        AudioSystem::Instance().Use(std::move(card));
    }
    void TearDown() override {
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
    }
};

TEST_F(Latency, AUserInterfaceThatKeepsUpLosesNothing) {
    const Recording run = Record(5ms, 1500ms);
    EXPECT_GE(run.frames, 12);
    EXPECT_EQ(run.droppedBytes, 0.0);
    EXPECT_LT(run.worstAgeMs, 3 * kBufferMs);
}

TEST_F(Latency, SlowFramesShowFreshAudioAndCountWhatWasDropped) {
    const Recording run = Record(400ms, 3000ms);
    EXPECT_GE(run.frames, 5);
    // Every frame picked up shows audio at most three buffers old, although
    // each frame takes more than four buffers to draw.
    EXPECT_LT(run.worstAgeMs, 3 * kBufferMs);
    // All that played and never reached a frame was dropped and counted (up
    // to what the two buffers hold at the end, and one clock tick).
    EXPECT_GT(run.droppedBytes, 0.0);
    EXPECT_NEAR(run.droppedBytes, run.expectedDrop, 2 * kBufferBytes + 2000);
}

}  // namespace
