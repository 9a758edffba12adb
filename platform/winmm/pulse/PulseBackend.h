// PulseBackend — the sound backend over a PulseAudio server (PipeWire's
// pipewire-pulse included), through libpulse's threaded main loop.
//
// The client is named "Tonescribe" and never spawns a server. The mixer is
// made from the server's devices as MixerPolicy assigns them to lines
// for the user's input choice; one MUX control lists the lines that exist, in
// that order. The selection only decides which source Tonescribe's own
// capture stream records; the user's default source is never changed. When
// the user moves that stream to another source in the desktop's sound
// settings, the next mixer call takes it as the new choice and tells the
// listener; a chosen input that has gone is replaced by the default source,
// with one line on stderr.
//
// The tone plays on a connection of its own. PipeWire's PulseAudio front
// (0.3.65, Debian 12's) sends a client's recorded data only while nothing
// else waits to go to that client, and a playing stream queues its refill
// request in every graph cycle just before the recording's turn: on one
// shared connection a capture started while the tone plays can get no data
// at all, for as long as the graph stays as it is.
//
// The connections (PulseConnection) find a server that went away again and
// remakes the open streams there. For a while after a server it talked to
// went away (PulseConnection::kRideOutMs) the backend behaves like a sound
// card that is briefly silent: streams open and start and their data comes
// once the server is back with its devices; the mixer keeps the lines it
// last presented. After that, or when there never was a server, the sound
// calls fail with MMSYSERR_NODRIVER. No call waits for long.
//
// Threads: user-interface thread, but for StreamMovedLocked and
// ReconnectLocked (the main loop thread, the connection's lock held). Requests take the lock only
// around short, bounded waits: no call blocks for more than half a second.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/MixerLines.h"
#include "platform/winmm/MixerPolicy.h"
#include "platform/winmm/pulse/PulseConnection.h"
#include "platform/winmm/pulse/PulseStream.h"

struct pa_threaded_mainloop;

class PulseBackend : public AudioBackend,
                     private PulseStream::MoveListener,
                     private PulseConnection::Client {
  public:
    static constexpr int kServerMoveWindowMs = 2000;
    // A capture opened again and again (the watchdog restarting it) with no
    // sample for this long, on a server that answers, has lost its devices
    // in all but name: ridden out (PulseConnection::DevicesLostLocked). More
    // than an idle PulseAudio sink's monitor takes to start (up to 2 s).
    // Still nothing after the ride-out's bound as well, and the server
    // counts as gone: Available() says no for
    // PulseConnection::kQuietAfterFailureMs (the capture's start fails with
    // its message, as with no server), and a later start begins afresh.
    static constexpr int kNoDataMs = 3000;
    // Openings further apart than this are a new start (Pause, then Play),
    // not the watchdog's restarts of one recording.
    static constexpr int kNewStartMs = 2500;
    static constexpr DWORD kMicrophoneLine = MixerPolicy::kMicrophoneLine;
    static constexpr DWORD kAnalogLine = MixerPolicy::kAnalogLine;
    static constexpr DWORD kPlaybackMixLine = MixerPolicy::kPlaybackMixLine;
    static constexpr DWORD kMuxControl = MixerLines::kMuxControl;

    PulseBackend();
    // Leaves the connection's clients; the connection goes with the backend.
    ~PulseBackend() override;

    // The first connection: to the server within `timeoutMs`; on failure
    // `why` says why (and the backend keeps looking for a server).
    bool Connect(int timeoutMs, std::string& why);

    const char* Name() const override { return "PulseAudio"; }
    std::string ServerName() const override { return m_serverName; }
    bool Alive() const override { return m_connection.Alive(); }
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
    int Connections() const { return m_connection.Connections(); }

  private:
    // What the server says about its sources, for the mixer and the list.
    struct Query {
        pa_threaded_mainloop* loop = nullptr;
        bool done = false;
        std::string serverName;  // its name and version
        std::string defaultSink;
        std::string defaultSource;
        std::vector<SourceFacts> sources;
    };
    MMRESULT QueryServer(Query& query);
    // Takes a move of the capture stream the user made as the new choice.
    void AdoptMove(const Query& query);

    void StreamMovedLocked(const std::string& from, const std::string& to) override;
    // Subscribes to the server's changes on a new connection (main loop
    // thread, lock held); nothing on one it has subscribed to.
    void ReconnectLocked() override;
    // Reads the server's default source, noting when it changed.
    void AskDefaultSourceLocked();
    // Whether a move to `to` at `movedAt` followed the default source.
    bool FollowedTheDefault(const std::string& to, std::chrono::steady_clock::time_point movedAt,
                            const std::string& defaultNow) const;

    // Guarded by the connection's lock.
    std::string m_movedFrom;  // where the capture stream was when it was last moved
    std::string m_movedTo;    // and where to
    std::chrono::steady_clock::time_point m_movedAt;
    pa_context* m_subscribed = nullptr;  // the connection the subscription is on
    std::string m_defaultSource;         // as the server last said
    std::chrono::steady_clock::time_point m_defaultChangedAt;  // when it last changed

    // User-interface thread only.
    MixerLines m_lines{"source"};  // as the mixer last presented them
    InputChoice m_choice;
    std::string m_serverName;  // as the server last said, by ListInputs
    // steady_clock ticks since which captures have been opened without a
    // sample, and of the last opening; 0: none yet. Until m_givenUpUntil the
    // server counts as gone (it recorded nothing for the whole bound).
    std::chrono::steady_clock::rep m_waitingSince = 0;
    std::chrono::steady_clock::rep m_lastOpened = 0;
    bool m_waitRiddenOut = false;  // this wait has started a ride-out
    std::chrono::steady_clock::rep m_givenUpUntil = 0;

    // Last, so that they go first: with them go the contexts and the main
    // loop threads, and no callback can reach the members above any more.
    // The mixer, the subscription and the capture stream are on the first;
    // the tone is on the second, whose lock guards nothing of this class.
    PulseConnection m_toneConnection;
    PulseConnection m_connection;
};
