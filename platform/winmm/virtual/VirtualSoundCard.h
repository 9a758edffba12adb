// VirtualSoundCard — a whole sound card inside the process, for machines
// without a sound server and for tests.
//
// A clock runs the card at 44100 frames a second: each tick pulls what the
// open wave outputs play (8-bit unsigned centred on 128 becomes signed 16-bit:
// (u - 128) * 256), sums it into the playback mix, and hands every running
// wave input the sum of the source lines its mixer selection has switched on:
// the playback mix, and the microphone and analogue lines, which are silent
// unless a test gives them samples. The mixer lists microphone, analogue
// input and playback mix in a MUX with the microphone on.
//
// Clock::RealTime runs a clock thread (20 ms ticks) while any stream is open;
// it is stopped and joined before the last stream's release returns.
// Clock::Manual runs no thread: Advance(frames) runs the card on the caller's
// thread. Scripting (SetMixer, SetInput) is for tests. Formats: PCM at 44100
// frames a second, 8 or 16 bits, mono or stereo. The card's lock is held for
// one tick at most; the user-interface thread takes it only to open, start,
// stop and close streams.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/StepClock.h"

class VirtualSoundCard : public AudioBackend {
  public:
    enum class Clock { RealTime, Manual };

    static constexpr int kRate = 44100;
    static constexpr DWORD kMicrophoneLine = 0x1001;
    static constexpr DWORD kAnalogLine = 0x1002;
    static constexpr DWORD kPlaybackMixLine = 0x1003;
    static constexpr DWORD kMuxControl = 1;

    explicit VirtualSoundCard(Clock clock);
    ~VirtualSoundCard() override;

    const char* Name() const override { return "virtual sound card"; }
    bool Alive() const override { return true; }
    MMRESULT OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                         std::unique_ptr<AudioStream>& stream) override;
    MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                          std::unique_ptr<AudioStream>& stream) override;
    MMRESULT GetMixer(MixerModel& model) override;
    MMRESULT SetMixerValues(DWORD controlId, const std::vector<LONG>& values) override;

    // The standard topology described above.
    static MixerModel StandardMixer();
    // Replaces the mixer (tests: no mixer, no line, other controls); with
    // `refuseWrites`, every new selection is refused with MIXERR_INVALVALUE.
    void SetMixer(const MixerModel& model, bool refuseWrites = false);
    // The line with `lineId` produces these samples, repeated, instead of silence.
    void SetInput(DWORD lineId, std::vector<short> samples);
    // While stalled, running captures receive nothing, as from a source that
    // has not started yet; the clock and playback run on.
    void SetCaptureStalled(bool stalled);
    // Manual clock: runs the card for `frames` frames now.
    void Advance(int frames);
    int StreamCount();

  private:
    class Stream;
    friend class Stream;

    void Register(Stream* stream);
    void Unregister(Stream* stream);
    void SetActive(Stream* stream, bool active);
    void Tick(int frames);  // with m_mutex held

    static constexpr int kMaxTick = 4410;

    const Clock m_clock;
    std::mutex m_mutex;
    std::vector<Stream*> m_streams;
    MixerModel m_mixer;
    bool m_refuseMixerWrites = false;
    bool m_captureStalled = false;
    std::map<DWORD, std::vector<short>> m_inputs;
    std::map<DWORD, std::size_t> m_inputPositions;

    // Work areas of one tick, so that a tick allocates nothing.
    std::array<int, kMaxTick> m_mix{};
    std::array<int, kMaxTick> m_recorded{};
    std::array<char, kMaxTick * 4> m_bytes{};
    StepClock m_ticker;  // RealTime: runs while any stream is open; last, stopped first
};
