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
// (tests).
//
// Sound and picture in step: the output is fed ahead of the captures. When
// it starts it is handed a quarter of a second at once (so that its first
// request is answered with sound, not silence), then sound at the clock's
// pace. The captures are handed what is being heard: the output's place at
// its last fill, less how long that fill waits to be heard (the stream's
// PlaybackDelayFrames, counted as none while it is not known), plus the
// clock's time since. They are never handed more than the clock has played
// since the output started, and never fall more than a second behind it,
// so an output that stalls or is slow to start holds the picture back by a
// second at most. The sound waits for the output in a ring of half a
// second that the output's thread empties: a slower output loses the
// oldest (counted as heard), a faster one hears silence; neither blocks the
// clock. Position() is the place heard.
//
// The lock is held for one step at most; the user-interface thread takes it
// to open, start, stop and close streams and to move the position. The
// ring's lock is the clock's and the output's threads'.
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
    // Back to the first buffer; what the output holds is dropped, and it is
    // fed again from there (its pre-roll included).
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
    bool AnyActive() const;  // with m_mutex held
    // Walks `frames` frames of the recording from `position`, round to the
    // start at the end while Loop is on: `take(samples, n)` for each run.
    // The frames walked: fewer than `frames` at the end without Loop.
    template <typename Take>
    int Walk(long long& position, int frames, Take&& take) const;
    void Step(int frames);  // with m_mutex held
    // The captures' target: the place being heard, within the clock's
    // bounds (m_mutex held).
    long long HeardTarget();
    // Puts the next `frames` frames of the output's place into the ring,
    // looping as the captures do (m_mutex held).
    void FeedOutput(int frames);
    // The output's place and its measures start again at the captures'
    // place, with the pre-roll in the ring (m_mutex held).
    void RestartOutputLocked();
    void OpenOutput();  // user-interface thread, m_mutex not held
    // The output's fills: its thread, or whoever starts it.
    void ReadOutput(char* bytes, std::size_t count);

    static constexpr int kMaxStep = 4410;
    static constexpr std::size_t kRing = kRate / 2;
    static constexpr int kPreroll = kRate / 4;
    static constexpr long long kMaxLead = kRate;  // the picture held back at most this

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
    // user-interface thread), whether the clock feeds it, the place it is
    // fed from, and since it started, what the captures were handed
    // (guarded by m_mutex) and the clock's frames (written with m_mutex
    // held, read by the output's thread).
    std::unique_ptr<Output> m_outputSource;
    std::unique_ptr<AudioStream> m_output;
    bool m_feedOutput = false;
    long long m_outPosition = 0;
    long long m_captured = 0;
    std::atomic<long long> m_clockFrames{0};
    // Guarded by m_ringMutex: the ring; since the output started, the frames
    // put into it; at the output's last fill, the frames put in but not yet
    // taken (counted from the output's start), the silence given since its
    // last frame of sound, and the clock's frames then.
    std::mutex m_ringMutex;
    std::array<short, kRing> m_ring{};
    std::size_t m_ringStart = 0;
    std::size_t m_ringCount = 0;
    long long m_fed = 0;
    long long m_takenAtFill = 0;
    long long m_silenceSinceSound = 0;
    long long m_clockAtFill = 0;
    StepClock m_ticker;  // RealTime: runs while any capture is open; last, stopped first
};
