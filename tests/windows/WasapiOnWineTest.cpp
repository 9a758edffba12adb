// The WASAPI backend on a real audio service: wine's, over the private
// PulseAudio that test.sh starts (a null sink, whose monitor is the default
// input). A tone played to the default output is recorded back from the
// default input and measured; streams stop when told; what the service
// cannot give is refused with the backend's codes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/winmm/MMTypes.h"
#include "platform/winmm/wasapi/WasapiBackend.h"
#include "platform/winmm/wasapi/WasapiDevices.h"
#include "platform/winmm/wasapi/WasapiStream.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// An 8-bit cosine, as the tone generator plays it, and a recorder that
// keeps what comes and counts the calls.
class Tone : public WasapiStream::Client {
  public:
    explicit Tone(double hz) : m_step(2 * kPi * hz / 44100) {}
    void Captured(const char*, std::size_t) override {}
    void Fill(char* bytes, std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = static_cast<char>(128 + static_cast<int>(100 * std::cos(m_phase)));
            m_phase += m_step;
        }
        ++calls;
    }
    void Lost() override {}
    std::atomic<int> calls{0};

  private:
    const double m_step;
    double m_phase = 0;
};

class Recorder : public WasapiStream::Client {
  public:
    void Captured(const char* bytes, std::size_t count) override {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        m_samples.insert(m_samples.end(), samples, samples + count / 2);
        ++calls;
    }
    void Fill(char*, std::size_t) override {}
    void Lost() override {}
    // The frequency of the last second, by its rising zero crossings; 0
    // with less than a second, or silence.
    double Frequency() {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_samples.size() < 44100) {
            return 0;
        }
        const std::size_t from = m_samples.size() - 44100;
        int peak = 0;
        for (std::size_t i = from; i < m_samples.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(m_samples[i])));
        }
        if (peak < 1000) {
            return 0;
        }
        int crossings = 0;
        for (std::size_t i = from + 1; i < m_samples.size(); ++i) {
            crossings += m_samples[i - 1] < 0 && m_samples[i] >= 0;
        }
        return crossings;
    }
    std::atomic<int> calls{0};

  private:
    std::mutex m_lock;
    std::vector<std::int16_t> m_samples;
};

bool WaitFor(const std::function<bool()>& done, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(WasapiOnWine, TheServiceListsItsEndpointsAndDefaults) {
    WasapiDevices::Snapshot snapshot;
    std::string why;
    ASSERT_TRUE(WasapiDevices::Take(snapshot, why)) << why;
    EXPECT_FALSE(snapshot.renders.empty());
    EXPECT_FALSE(snapshot.captures.empty());
    EXPECT_FALSE(snapshot.defaultRender.empty());
    EXPECT_FALSE(snapshot.defaultCapture.empty());
    for (const auto& endpoint : snapshot.captures) {
        EXPECT_FALSE(endpoint.name.empty()) << endpoint.id;
    }
    WasapiBackend backend;
    ASSERT_TRUE(backend.Connect(why)) << why;
    std::vector<InputDevice> inputs;
    ASSERT_TRUE(backend.ListInputs(inputs));
    EXPECT_EQ(inputs.size(), snapshot.captures.size());
}

// The tone (8-bit, carried as 16-bit) reaches the output, and the default
// input, the output's monitor here, records it at its pitch; once stopped,
// neither stream calls its client again.
TEST(WasapiOnWine, AToneReachesTheOutputAndIsRecordedBackThenStops) {
    Tone tone(440);
    std::unique_ptr<WasapiStream> playing;
    std::string why;
    WasapiStream::Format eightBit;
    eightBit.bits = 8;
    ASSERT_EQ(
        WasapiStream::Open(WasapiStream::Kind::Render, "", eightBit, &tone, false, playing, why),
        WasapiStream::Result::Opened)
        << why;
    Recorder recorder;
    std::unique_ptr<WasapiStream> recording;
    ASSERT_EQ(WasapiStream::Open(WasapiStream::Kind::Capture, "", WasapiStream::Format(), &recorder,
                                 false, recording, why),
              WasapiStream::Result::Opened)
        << why;
    playing->Start();
    recording->Start();
    // An idle null sink's monitor can take two seconds to start.
    EXPECT_TRUE(WaitFor([&] { return std::abs(recorder.Frequency() - 440) <= 2; }, 8000))
        << "recorded " << recorder.Frequency() << " Hz";

    playing->Stop();
    recording->Stop();
    const int played = tone.calls, recorded = recorder.calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(tone.calls, played) << "the tone was asked for after Stop";
    EXPECT_EQ(recorder.calls, recorded) << "a recording was delivered after Stop";

    recording->Start();  // and again, on the same stream
    EXPECT_TRUE(WaitFor([&] { return recorder.calls > recorded; }, 3000));
}

TEST(WasapiOnWine, WhatTheServiceCannotGiveIsRefused) {
    Recorder recorder;
    std::unique_ptr<WasapiStream> stream;
    std::string why;
    WasapiStream::Format deep;
    deep.bits = 24;
    EXPECT_EQ(
        WasapiStream::Open(WasapiStream::Kind::Capture, "", deep, &recorder, false, stream, why),
        WasapiStream::Result::BadFormat);
    EXPECT_EQ(WasapiStream::Open(WasapiStream::Kind::Capture, "{0.0.1.00000000}.{no-such-id}",
                                 WasapiStream::Format(), &recorder, false, stream, why),
              WasapiStream::Result::NoDevice);
    EXPECT_NE(why.find("not there"), std::string::npos) << why;
    EXPECT_EQ(stream, nullptr);
    // One that keeps trying is made all the same, silent until the
    // endpoint comes.
    EXPECT_EQ(WasapiStream::Open(WasapiStream::Kind::Capture, "{0.0.1.00000000}.{no-such-id}",
                                 WasapiStream::Format(), &recorder, true, stream, why),
              WasapiStream::Result::Opened);
    ASSERT_NE(stream, nullptr);
    stream->Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(recorder.calls, 0);
}

// The mixer's lines: the playback mix is the default output's loopback
// where the service records one; where it does not (wine 8) there is none,
// and "what the computer plays" falls back to the input that is there.
TEST(WasapiOnWine, TheMixerPresentsWhatTheServiceCanRecord) {
    WasapiBackend backend;
    std::string why;
    ASSERT_TRUE(backend.Connect(why)) << why;
    MixerModel model;
    ASSERT_EQ(backend.GetMixer(model), MMSYSERR_NOERROR);
    ASSERT_EQ(model.controls.size(), 1u);
    bool playbackMix = false;
    bool microphone = false;
    for (const MixerModel::Source& source : model.sources) {
        playbackMix = playbackMix || source.lineId == WasapiBackend::kPlaybackMixLine;
        microphone = microphone || source.lineId == WasapiBackend::kMicrophoneLine;
    }
    EXPECT_EQ(playbackMix, WasapiDevices::LoopbackWorks());
    EXPECT_TRUE(microphone);
    std::printf("loopback capture %s\n", WasapiDevices::LoopbackWorks() ? "works" : "refused");
}

}  // namespace
