// RecordingBackend — a recording held in memory, played through the window
// as if it were being recorded: the capture streams it opens take their
// samples from the recording at its real pace, and while one runs, the same
// samples play to the default output through the system's backend, so that
// a class hears what it sees. Everything else is the system's backend's
// (`inner`): playback streams (the tone still reaches the speakers, not the
// displays), the mixer and the inputs.
//
// The recording is mono signed 16-bit at 44100 Hz, given whole; captures are
// 16-bit mono at 44100 Hz (WAVERR_BADFORMAT otherwise). The position is the
// recording's, not a stream's: a capture stopped and another started go on
// where the first stopped, from the start of the 4096-sample buffer it was
// filling, so that every buffer the window is handed is one of the
// analyser's buffers of the file (the same boundaries), paused or not.
// Only whole buffers are played: at the end of the last whole one the
// captures receive nothing more and AtEnd() is true, unless Loop is on,
// when the recording starts again from its first buffer.
//
// Clock::RealTime runs a clock thread (20 ms steps) while any capture is
// open, stopped and joined before the last one's release returns;
// Clock::Manual runs none: Advance(frames) plays on the caller's thread
// (tests). The sound to the output waits in a ring of 0.5 s that the
// output's thread empties: a slower output drops the oldest, a faster one
// hears silence; neither blocks the clock. The lock is held for one step at
// most; the user-interface thread takes it to open, start, stop and close
// streams and to move the position.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/StepClock.h"

class RecordingBackend : public AudioBackend {
  public:
    enum class Clock { RealTime, Manual };
    static constexpr int kRate = 44100;
    static constexpr int kBufferSamples = 4096;

    // `inner` may be null: nothing is heard, nothing is mixed.
    RecordingBackend(std::unique_ptr<AudioBackend> inner, std::vector<short> samples, Clock clock);
    ~RecordingBackend() override;

    const char* Name() const override { return "recording"; }
    std::string ServerName() const override;
    bool Alive() const override { return true; }
    MMRESULT OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                         std::unique_ptr<AudioStream>& stream) override;
    MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                          std::unique_ptr<AudioStream>& stream) override;
    MMRESULT GetMixer(MixerModel& model) override;
    MMRESULT SetMixerValues(DWORD controlId, const std::vector<LONG>& values) override;
    void SetInputChoice(const InputChoice& choice) override;
    bool ListInputs(std::vector<InputDevice>& inputs) override;

    // The transport. User-interface thread (Position and AtEnd: any).
    long long Position() const { return m_position.load(); }  // samples played
    long long Length() const { return static_cast<long long>(m_samples.size()); }
    // The samples that are played: the whole buffers.
    long long PlayedLength() const { return m_end; }
    void Rewind();
    void SetLoop(bool loop);
    bool AtEnd() const { return m_atEnd.load(); }
    // Whether the output could be opened when a capture started (false
    // with no inner backend, or one without an output): the file plays
    // through the displays, silently.
    bool Heard() const { return m_heard.load(); }
    // The system's backend, given back when the recording is closed (every
    // stream of this backend closed first).
    std::unique_ptr<AudioBackend> TakeInner();

    // Manual clock: plays `frames` frames now.
    void Advance(int frames);

  private:
    class Capture;
    class Output;
    friend class Capture;
    friend class Output;
    void Register(Capture* capture);
    void Unregister(Capture* capture);
    void SetActive(Capture* capture, bool active);
    void Step(int frames);                            // with m_mutex held
    void OpenOutput();                                // user-interface thread, m_mutex not held
    void ReadOutput(char* bytes, std::size_t count);  // the output's thread

    static constexpr int kMaxStep = 4410;
    static constexpr std::size_t kRing = kRate / 2;

    std::unique_ptr<AudioBackend> m_inner;
    const std::vector<short> m_samples;
    const long long m_end;  // the whole buffers' end
    const Clock m_clock;
    std::mutex m_mutex;
    std::vector<Capture*> m_captures;
    bool m_loop = false;  // guarded by m_mutex
    std::atomic<long long> m_position{0};
    std::atomic<bool> m_atEnd{false};
    std::atomic<bool> m_heard{false};
    std::array<char, kMaxStep * 2> m_bytes{};
    // The output: its stream on the inner backend (made and released on the
    // user-interface thread), whether the clock feeds it (guarded by
    // m_mutex), and the ring it reads.
    std::unique_ptr<Output> m_outputSource;
    std::unique_ptr<AudioStream> m_output;
    bool m_feedOutput = false;
    std::mutex m_ringMutex;  // the clock's and the output's threads only
    std::array<short, kRing> m_ring{};
    std::size_t m_ringStart = 0;
    std::size_t m_ringCount = 0;
    StepClock m_ticker;  // RealTime: runs while any capture is open; last, stopped first
};
