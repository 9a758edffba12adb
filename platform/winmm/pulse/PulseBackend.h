// PulseBackend — the sound backend over a PulseAudio server (PipeWire's
// pipewire-pulse included), through libpulse's threaded main loop.
//
// The client is named "Tonescribe" and never spawns a server. The mixer is
// made from the server's devices as PulseMixerPolicy assigns them to lines;
// one MUX control lists the lines that exist, in that order. The
// selection only decides which source Tonescribe's own capture stream
// records; the user's default source is never changed. When the server goes
// away, Alive() turns false: streams stop delivering and the sound calls fail
// with MMSYSERR_NODRIVER. Every wait on the server is bounded.
//
// Threads: the main loop thread runs the callbacks (holding the main loop's
// lock); everything else is called on the user-interface thread and takes
// that lock only around short requests.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/pulse/PulseMixerPolicy.h"

struct pa_context;
struct pa_operation;
struct pa_threaded_mainloop;

class PulseBackend : public AudioBackend {
  public:
    static constexpr DWORD kMicrophoneLine = PulseMixerPolicy::kMicrophoneLine;
    static constexpr DWORD kAnalogLine = PulseMixerPolicy::kAnalogLine;
    static constexpr DWORD kPlaybackMixLine = PulseMixerPolicy::kPlaybackMixLine;
    static constexpr DWORD kMuxControl = 1;

    PulseBackend();
    ~PulseBackend() override;

    // Connects to the server within `timeoutMs`; on failure `why` says why.
    bool Connect(int timeoutMs, std::string& why);

    const char* Name() const override { return "PulseAudio"; }
    bool Alive() const override { return m_alive; }
    MMRESULT OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                         std::unique_ptr<AudioStream>& stream) override;
    MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                          std::unique_ptr<AudioStream>& stream) override;
    MMRESULT GetMixer(MixerModel& model) override;
    MMRESULT SetMixerValues(DWORD controlId, const std::vector<LONG>& values) override;

    // The source the next capture stream records (tests).
    std::string CaptureSource() const;

  private:
    friend class PulseStream;  // its requests use the loop, the context and the bounded wait

    // Waits (with the main loop locked) until `done` or `timeoutMs`; false on
    // time-out or when the server went away.
    bool WaitLocked(const std::function<bool()>& done, int timeoutMs);
    pa_threaded_mainloop* MainLoop() const { return m_loop; }
    pa_context* Context() const { return m_context; }

    static void OnContextState(pa_context* context, void* self);
    // Waits (lock held) for a request's callback to set `done`, bounded; then
    // makes sure the callback cannot run any more. True when it answered.
    bool FinishRequest(pa_operation* op, const bool& done);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::atomic<bool> m_alive{false};
    std::atomic<bool> m_failed{false};
    std::vector<PulseSourceLine> m_lines;  // as the mixer last presented them
    DWORD m_selectedLine = kMicrophoneLine;
};
