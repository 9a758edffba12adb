// A recording played through the window as if recorded: the capture is
// handed the file's own 4096-sample buffers in order, paused and resumed
// on the same boundaries, whole buffers only, to the end or round again;
// the same sound reaches the output, and the tone's output is the system's.
#include "platform/winmm/recording/RecordingBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "PcmFormat.h"
#include "platform/base/MessageQueue.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/MMSystem.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {

constexpr UINT kHdr = sizeof(WAVEHDR);
const HWND kWindow = reinterpret_cast<HWND>(0x1234);

// The system's backend as the recording sees it: playback streams whose
// source a test reads by hand, and how many were opened.
class FakeSystem : public AudioBackend {
  public:
    struct Played : AudioStream {
        MMRESULT Start() override { return MMSYSERR_NOERROR; }
        MMRESULT Stop() override { return MMSYSERR_NOERROR; }
    };
    const char* Name() const override { return "fake system"; }
    bool Alive() const override { return true; }
    MMRESULT OpenCapture(const WAVEFORMATEX&, CaptureSink*,
                         std::unique_ptr<AudioStream>&) override {
        return MMSYSERR_NODRIVER;
    }
    MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                          std::unique_ptr<AudioStream>& stream) override {
        ++opened;
        formats.push_back(format.wBitsPerSample);
        last = source;
        stream = std::make_unique<Played>();
        return MMSYSERR_NOERROR;
    }
    MMRESULT GetMixer(MixerModel& model) override {
        model = MixerModel{};
        model.present = false;
        return MMSYSERR_NOERROR;
    }
    MMRESULT SetMixerValues(DWORD, const std::vector<LONG>&) override { return MMSYSERR_NOERROR; }

    int opened = 0;
    std::vector<int> formats;
    PlaybackSource* last = nullptr;
};

struct Buffer {
    Buffer() : data(8192) {
        header.lpData = data.data();
        header.dwBufferLength = 8192;
    }
    const short* Samples() const { return reinterpret_cast<const short*>(data.data()); }
    std::vector<char> data;
    WAVEHDR header{};
};

// Sample i of the recording is i (mod 30000): each buffer says where it came from.
std::vector<short> Numbered(int count) {
    std::vector<short> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        v[static_cast<std::size_t>(i)] = static_cast<short>(i % 30000);
    }
    return v;
}

class RecordingPlayback : public ::testing::Test {
  protected:
    void Load(int samples, bool withSystem = true) {
        auto fake = std::make_unique<FakeSystem>();
        system = withSystem ? fake.get() : nullptr;
        auto backend =
            std::make_unique<RecordingBackend>(withSystem ? std::move(fake) : nullptr,
                                               Numbered(samples), RecordingBackend::Clock::Manual);
        recording = backend.get();
        AudioSystem::Instance().Use(std::move(backend));
    }
    void TearDown() override {
        if (in != nullptr) {
            Close();
        }
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
        MSG msg;
        while (MessageQueue::Instance().TryPop(msg)) {
        }
    }
    void Open() {
        const WAVEFORMATEX f = PcmFormat(16);
        ASSERT_EQ(waveInOpen(&in, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(kWindow), 0,
                             CALLBACK_WINDOW),
                  MMSYSERR_NOERROR);
        for (Buffer* b : {&a, &b}) {
            ASSERT_EQ(waveInPrepareHeader(in, &b->header, kHdr), MMSYSERR_NOERROR);
            ASSERT_EQ(waveInAddBuffer(in, &b->header, kHdr), MMSYSERR_NOERROR);
        }
        ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
    }
    void Close() {
        EXPECT_EQ(waveInReset(in), MMSYSERR_NOERROR);
        for (Buffer* b : {&a, &b}) {
            EXPECT_EQ(waveInUnprepareHeader(in, &b->header, kHdr), MMSYSERR_NOERROR);
        }
        EXPECT_EQ(waveInClose(in), MMSYSERR_NOERROR);
        in = nullptr;
    }
    // Plays `frames` and returns the first sample of each buffer filled
    // meanwhile, handing each back as the window does.
    std::vector<int> Play(int frames) {
        std::vector<int> starts;
        for (int done = 0; done < frames; done += 1024) {
            recording->Advance(1024);
            for (Buffer* b : {&a, &b}) {
                if ((b->header.dwFlags & WHDR_DONE) != 0 && b->header.dwBytesRecorded == 8192) {
                    starts.push_back(b->Samples()[0]);
                    b->header.dwBytesRecorded = 0;
                    EXPECT_EQ(waveInAddBuffer(in, &b->header, kHdr), MMSYSERR_NOERROR);
                }
            }
        }
        return starts;
    }

    FakeSystem* system = nullptr;
    RecordingBackend* recording = nullptr;
    HWAVEIN in = nullptr;
    Buffer a, b;
};

// The file's buffers in order, whole ones only: 3.5 buffers give three,
// and the end is reached after the third.
TEST_F(RecordingPlayback, HandsOverTheFilesWholeBuffersInOrder) {
    Load(4096 * 3 + 2048);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Play(4096 * 5), (std::vector<int>{0, 4096, 8192}));
    EXPECT_TRUE(recording->AtEnd());
    EXPECT_EQ(recording->Position(), 4096 * 3);
    EXPECT_EQ(recording->PlayedLength(), 4096 * 3);
}

// Stopped in the middle of a buffer and started again, it goes on from that
// buffer's start: the boundaries stay the file's.
TEST_F(RecordingPlayback, APauseResumesOnTheSameBoundaries) {
    Load(4096 * 6);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Play(4096 + 2048), (std::vector<int>{0}));
    Close();
    EXPECT_EQ(recording->Position(), 4096);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Play(4096 * 2), (std::vector<int>{4096, 8192}));
}

// With Loop on, the first buffer follows the last; Rewind goes back to it.
TEST_F(RecordingPlayback, LoopsAndRewinds) {
    Load(4096 * 2 + 100);
    recording->SetLoop(true);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Play(4096 * 5), (std::vector<int>{0, 4096, 0, 4096, 0}));
    EXPECT_FALSE(recording->AtEnd());
    recording->SetLoop(false);
    Close();
    recording->Rewind();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Play(4096 * 3), (std::vector<int>{0, 4096}));
    EXPECT_TRUE(recording->AtEnd());
}

// The sound goes to the system's output as it is handed over, in 16 bits;
// the tone's output is opened on the system's backend as ever. Without a
// system backend the recording still plays, unheard.
TEST_F(RecordingPlayback, TheSameSoundReachesTheOutput) {
    Load(4096 * 4);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(system->opened, 1);
    EXPECT_TRUE(recording->Heard());
    Play(1024);
    std::vector<char> heard(2048 + 200);
    system->last->Read(heard.data(), heard.size());
    const auto* samples = reinterpret_cast<const short*>(heard.data());
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1023], 1023);
    EXPECT_EQ(samples[1024], 0) << "past what was played: silence";

    HWAVEOUT tone = nullptr;
    const WAVEFORMATEX f8 = PcmFormat(8);
    ASSERT_EQ(waveOutOpen(&tone, WAVE_MAPPER, &f8, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    EXPECT_EQ(system->opened, 2);
    EXPECT_EQ(system->formats.back(), 8);
    EXPECT_EQ(waveOutClose(tone), MMSYSERR_NOERROR);
    Close();

    Load(4096 * 2, false);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(recording->Heard());
    EXPECT_EQ(Play(4096 * 2), (std::vector<int>{0, 4096}));
}

// A capture it cannot give (another rate, stereo, 8 bits) is refused; an
// empty recording is at its end from the start.
TEST_F(RecordingPlayback, RefusesWhatItCannotGive) {
    Load(100);
    EXPECT_TRUE(recording->AtEnd());
    for (const WAVEFORMATEX& f : {PcmFormat(8), PcmFormat(16, 2), PcmFormat(16, 1, 48000)}) {
        HWAVEIN other = nullptr;
        EXPECT_EQ(waveInOpen(&other, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), WAVERR_BADFORMAT);
    }
}

// On its own clock it plays in real time: a buffer in about 93 ms, and
// nothing touches the capture once it is closed.
TEST_F(RecordingPlayback, OnItsClockItPlaysInRealTime) {
    auto backend = std::make_unique<RecordingBackend>(
        std::make_unique<FakeSystem>(), Numbered(4096 * 20), RecordingBackend::Clock::RealTime);
    recording = backend.get();
    AudioSystem::Instance().Use(std::move(backend));
    ASSERT_NO_FATAL_FAILURE(Open());
    // The device says a buffer is full by a message, as the window hears it.
    const auto start = std::chrono::steady_clock::now();
    bool full = false;
    MSG msg;
    while (!full && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        if (MessageQueue::Instance().TryPop(msg)) {
            full = msg.message == MM_WIM_DATA;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(full);
    EXPECT_EQ(reinterpret_cast<WAVEHDR*>(msg.lParam), &a.header);
    EXPECT_EQ(a.Samples()[100], 100);
    EXPECT_GT(ms, 60);  // not faster than the sound
    Close();
    const long long stopped = recording->Position();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(recording->Position(), stopped);
}

}  // namespace
