// PulseBackend — the sound backend over a PulseAudio server (PipeWire's
// pipewire-pulse included), through libpulse's threaded main loop.
//
// The client is named "Tonescribe" and never spawns a server. The mixer is
// made from the server's devices as PulseMixerPolicy assigns them to lines
// for the user's input choice; one MUX control lists the lines that exist, in
// that order. The selection only decides which source Tonescribe's own
// capture stream records; the user's default source is never changed. When
// the user moves that stream to another source in the desktop's sound
// settings, the next mixer call takes it as the new choice and tells the
// listener; a chosen input that has gone is replaced by the default source,
// with one line on stderr.
//
// A server that goes away is found again. When the connection fails (the
// server was stopped, restarted, or crashed) Alive() turns false, the sound
// calls fail with MMSYSERR_NODRIVER, and the main loop thread tries a new
// connection every half second. A call that needs the server while it is
// gone tries once itself, waiting at most kReconnectWaitMs; when that fails,
// the calls of the next second fail at once, so one burst of calls (a Play
// press) never stalls for long. A server that stops answering is treated the
// same way: a request that times out (kRequestTimeoutMs) drops the
// connection. On every new connection the open streams are made again on the
// new server with their format, device and state, so that a tone that was
// playing plays on, and a running capture delivers again.
//
// Threads: the main loop thread runs the callbacks and the reconnection
// (holding the main loop's lock); everything else is called on the
// user-interface thread and takes that lock only around short requests. No
// call blocks the user-interface thread for more than half a second.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/pulse/PulseMixerPolicy.h"

struct pa_context;
struct pa_operation;
struct pa_threaded_mainloop;
struct pa_time_event;
class PulseStream;

class PulseBackend : public AudioBackend {
  public:
    static constexpr DWORD kMicrophoneLine = PulseMixerPolicy::kMicrophoneLine;
    static constexpr DWORD kAnalogLine = PulseMixerPolicy::kAnalogLine;
    static constexpr DWORD kPlaybackMixLine = PulseMixerPolicy::kPlaybackMixLine;
    static constexpr DWORD kMuxControl = 1;

    static constexpr int kRequestTimeoutMs = 400;
    static constexpr int kReconnectWaitMs = 350;
    static constexpr int kQuietAfterFailureMs = 1000;
    static constexpr int kRetryPeriodMs = 500;

    PulseBackend();
    ~PulseBackend() override;

    // The first connection: to the server within `timeoutMs`; on failure
    // `why` says why (and the backend keeps looking for a server).
    bool Connect(int timeoutMs, std::string& why);

    const char* Name() const override { return "PulseAudio"; }
    bool Alive() const override { return m_alive; }
    bool Available() override;
    MMRESULT OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                         std::unique_ptr<AudioStream>& stream) override;
    MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                          std::unique_ptr<AudioStream>& stream) override;
    MMRESULT GetMixer(MixerModel& model) override;
    MMRESULT SetMixerValues(DWORD controlId, const std::vector<LONG>& values) override;
    void SetInputChoice(const InputChoice& choice) override;
    bool ListInputs(std::vector<InputDevice>& inputs) override;

    // The source the next capture stream records (tests).
    std::string CaptureSource() const;
    // How many connections have been made, the first one included (tests).
    int Connections() const { return m_generation.load(); }

  private:
    friend class PulseStream;  // its requests use the loop, the context and the bounded wait

    // What the server says about its sources, for the mixer and the list.
    struct Query {
        pa_threaded_mainloop* loop = nullptr;
        bool done = false;
        std::string defaultSink;
        std::string defaultSource;
        std::vector<PulseSourceFacts> sources;
    };
    MMRESULT QueryServer(Query& query);
    // Takes a move of the capture stream the user made as the new choice.
    void AdoptMove(const Query& query);

    // All with the main loop's lock held.
    void NewContextLocked();
    void DropContextLocked();
    void ScheduleRetryLocked();
    void CancelRetryLocked();
    // A request or stream did not answer in time: drop the connection as if
    // the server had gone, and keep the next calls from waiting again.
    void GiveUpLocked();
    // The calls of the next kQuietAfterFailureMs fail at once (user-interface
    // thread).
    void StayQuiet();
    // Waits until `done` or `timeoutMs`; true when `done`.
    bool WaitLocked(const std::function<bool()>& done, int timeoutMs);
    // Waits for a request's callback to set `done`, bounded; then makes sure
    // the callback cannot run any more. True when it answered.
    bool FinishRequest(pa_operation* op, const bool& done);
    void Register(PulseStream* stream);
    void Unregister(PulseStream* stream);

    static void OnContextState(pa_context* context, void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;      // the current connection, if any
    pa_time_event* m_retry = nullptr;     // the next attempt, if one is due
    std::vector<PulseStream*> m_streams;  // open streams, remade on a new connection
    std::atomic<bool> m_alive{false};
    std::atomic<int> m_generation{0};  // connections made so far
    std::string m_movedFrom;           // where the capture stream was when the user moved it
    std::string m_movedTo;             // and where to

    // User-interface thread only.
    std::chrono::steady_clock::time_point m_quietUntil{};
    std::vector<PulseSourceLine> m_lines;  // as the mixer last presented them
    InputChoice m_choice;
    std::string m_reportedMissing;  // a chosen input found missing, said once
    DWORD m_selectedLine = kMicrophoneLine;
};
