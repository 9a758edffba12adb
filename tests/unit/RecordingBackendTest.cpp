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

#include "Signals.h"
#include "platform/base/MessageQueue.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/MMSystem.h"
#include "platform/winmm/PcmFormat.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {

using testsignals::Numbered;

constexpr UINT kHdr = sizeof(WAVEHDR);
const HWND kWindow = reinterpret_cast<HWND>(0x1234);

// The system's backend as the recording sees it: playback streams whose
// source a test reads by hand, and how many were opened.
class FakeSystem : public AudioBackend {
  public:
    // `delay`: what the stream says a fill waits to be heard.
    struct Played : AudioStream {
        explicit Played(FakeSystem* system) : system(system) {}
        MMRESULT Start() override { return MMSYSERR_NOERROR; }
        MMRESULT Stop() override {
            ++system->stops;
            return MMSYSERR_NOERROR;
        }
        long long PlaybackDelayFrames() const override { return system->delay; }
        FakeSystem* system;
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
        stream = std::make_unique<Played>(this);
        return MMSYSERR_NOERROR;
    }
    MMRESULT GetMixer(MixerModel& model) override {
        model = MixerModel{};
        model.present = false;
        return MMSYSERR_NOERROR;
    }
    MMRESULT SetMixerValues(DWORD, const std::vector<LONG>&) override { return MMSYSERR_NOERROR; }

    // What the last output plays next: `frames` samples.
    std::vector<short> Heard(std::size_t frames) {
        std::vector<short> v(frames);
        last->Read(reinterpret_cast<char*>(v.data()), 2 * frames);
        return v;
    }

    int opened = 0;
    int stops = 0;
    long long delay = -1;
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

// The sound goes to the system's output in 16 bits, its first quarter
// second at once (so that the first thing the output plays is sound, not
// silence), then silence past the end; Rewind drops what the output holds
// and starts it again from the start. The tone's output is opened on the
// system's backend as ever. Without a system backend the recording still
// plays, unheard.
TEST_F(RecordingPlayback, TheSameSoundReachesTheOutput) {
    Load(4096 * 2);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(system->opened, 1);
    EXPECT_TRUE(recording->Heard());
    std::vector<short> heard = system->Heard(4096 * 2 + 100);
    EXPECT_EQ(heard[0], 0);
    EXPECT_EQ(heard[4096 * 2 - 1], 4096 * 2 - 1);
    EXPECT_EQ(heard[4096 * 2], 0) << "past the end: silence";
    Play(4096);
    const int stops = system->stops;
    recording->Rewind();
    EXPECT_EQ(system->stops, stops + 1) << "what the output held was kept";
    heard = system->Heard(10);
    EXPECT_EQ(heard[0], 0);
    EXPECT_EQ(heard[9], 9);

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

// The window is handed what is being heard: the output's place at its last
// fill, less the delay its stream says that fill waits, plus the time
// since; never ahead of the clock, and never more than a second behind it,
// so that an output slow to ask or stalled cannot hold the picture.
struct HeardCase {
    const char* name;
    long long delay;   // the stream's word; -1: not known
    int askedTicks;    // 20 ms steps in which the output asks for its 20 ms
    long long behind;  // the window's place after 60 steps, behind the clock
};

void PrintTo(const HeardCase& row, std::ostream* out) {
    *out << row.name;
}

class RecordingInStep : public RecordingPlayback,
                        public ::testing::WithParamInterface<HeardCase> {};

TEST_P(RecordingInStep, TheWindowIsHandedWhatIsHeard) {
    const HeardCase& row = GetParam();
    Load(4096 * 20);
    system->delay = row.delay;
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<short> heard;
    for (int tick = 0; tick < 60; ++tick) {
        recording->Advance(882);
        if (tick < row.askedTicks) {
            const std::vector<short> fill = system->Heard(882);
            heard.insert(heard.end(), fill.begin(), fill.end());
        }
    }
    EXPECT_EQ(recording->Position(), 60 * 882 - row.behind);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_EQ(heard[i], static_cast<short>(i % 30000))
            << "the sound is the file's, in order, at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, RecordingInStep,
                         ::testing::Values(HeardCase{"AHundredMillisecondsDeep", 4410, 60, 4410},
                                           HeardCase{"NotYetMeasured", -1, 60, 0},
                                           HeardCase{"NeverAsking", -1, 0, 0},
                                           HeardCase{"StalledAfterAStart", 4410, 10, 4410},
                                           HeardCase{"TwoSecondsDeep", 88200, 60, 44100}),
                         [](const ::testing::TestParamInfo<HeardCase>& info) {
                             return std::string(info.param.name);
                         });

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
