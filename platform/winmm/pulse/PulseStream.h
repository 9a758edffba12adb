// PulseStream — one record or playback stream of PulseBackend.
//
// Record: every fragment the server hands over is passed to the sink while
// the stream runs (holes are skipped, empty fragments ignored; a fragment
// larger than the caller's buffer is the device's business). Fragments are
// kFragmentFrames long, and the server keeps at most three of them for this
// client: should it ever fall behind, the oldest audio is dropped there
// rather than queued. Playback: the server's write requests are filled from the source
// into buffers the server lends (pa_stream_begin_write), so the main loop
// thread allocates nothing of its own. A stopped stream's requests are left
// unanswered, so that nothing it queues is silence in front of the sound:
// Start uncorks and has the source fill all the server lacks at once (on
// the caller's thread, the loop's lock held). Stop corks (and drops queued
// playback), and once it returns neither sink nor source is called again. A playback stream asks
// the server for timing updates, so that after each write it knows how long that write waits to be
// heard. The server's granted buffer attributes are read back after connecting.
//
// The stream outlives its connection: registered with it, it is made anew on
// every new connection (ReconnectLocked) with the same format, device, sink
// or source and running state. While the connection rides out a lost server
// (PulseConnection::RidingOut), Open, Start and Stop succeed without one and
// the stream is made once the server is back with its devices. A playback
// stream the server refuses while no caller waits for it (made again on a new
// connection that answers before its devices are there) starts a ride-out of
// lost devices, once a connection, so that it is asked for again until they
// are: a capture has the backend's watchdog for that, a tone has nothing
// else. A record stream the server moves to another source tells its
// MoveListener.
//
// Open, Start, Stop and destruction: user-interface thread; callbacks and
// ReconnectLocked: the main loop thread.
#pragma once

#include <pulse/def.h>
#include <pulse/sample.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/winmm/AudioBackend.h"

#include "platform/winmm/pulse/PulseConnection.h"

struct pa_stream;

class PulseStream : public AudioStream, private PulseConnection::Client {
  public:
    // How long a new stream is waited for before it counts as asked for and
    // is ridden out: a local server makes one in well under 50 ms; the rest
    // of the half second a sound call may hold the window is left to the
    // calls around it (a slow machine, a sanitizer's build).
    static constexpr int kConnectTimeoutMs = 350;
    static constexpr uint32_t kFragmentFrames = 4096;

    // Told when the server moved a record stream from one source to another
    // (main loop thread, the loop's lock held).
    class MoveListener {
      public:
        virtual void StreamMovedLocked(const std::string& from, const std::string& to) = 0;

      protected:
        ~MoveListener() = default;
    };

    // Opens a record stream (sink) or a playback stream (source) on `device`
    // (null: the server's default) over `connection`, which must outlive it.
    // `moves` (may be null) hears of the record stream's moves. The stream
    // starts stopped.
    static MMRESULT Open(PulseConnection& connection, const WAVEFORMATEX& format,
                         const char* device, CaptureSink* sink, PlaybackSource* source,
                         MoveListener* moves, std::unique_ptr<AudioStream>& stream);
    ~PulseStream() override;

    MMRESULT Start() override;
    MMRESULT Stop() override;
    // The server's latency after the last write: its queue and its sink's.
    long long PlaybackDelayFrames() const override { return m_delayFrames.load(); }

    const pa_buffer_attr& Granted() const { return m_granted; }

  private:
    PulseStream(PulseConnection& connection, const pa_sample_spec& sampleFormat,
                const WAVEFORMATEX& format, const char* device, CaptureSink* sink,
                PlaybackSource* source, MoveListener* moves);
    // All with the main loop's lock held. MakeLocked makes the server's
    // stream and waits (bounded) until it is ready; false when there is no
    // server, it failed, or the server did not answer (which gives the
    // connection up). ConnectLocked only asks for it, corked unless running.
    bool MakeLocked();
    bool ConnectLocked();
    void ReconnectLocked() override;
    // Detaches the callbacks, disconnects and drops the server's stream
    // (one the server is still making: once it is, by the connection).
    void ReleaseLocked();
    // A capture waiting for the last one to leave the server: asked for
    // when it has (the connection's ReconnectLocked), counted as asked for.
    bool HeldBackLocked() const;
    // A running playback stream's source fills all the server lacks now.
    void FillLocked();
    // Reads the granted buffer attributes and the device of a ready stream.
    void ReadBackLocked();
    static void OnRead(pa_stream* stream, std::size_t bytes, void* self);
    static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void OnState(pa_stream* stream, void* self);
    static void OnMoved(pa_stream* stream, void* self);

    PulseConnection& m_connection;
    const pa_sample_spec m_sampleFormat;
    const WAVEFORMATEX m_format;
    const std::string m_device;  // empty: the server's default
    CaptureSink* const m_sink;
    PlaybackSource* const m_source;
    MoveListener* const m_moves;
    // Guarded by the main loop's lock.
    pa_stream* m_stream = nullptr;
    bool m_active = false;
    pa_buffer_attr m_granted{};
    std::string m_current;   // the device the server says the stream is on
    bool m_ready = false;    // the server's stream has been ready
    bool m_awaited = false;  // MakeLocked waits for it: a refusal is its caller's
    int m_refusedOn = 0;     // the connection whose refusal started a ride-out
    // Written by the main loop thread after each write, read anywhere.
    std::atomic<long long> m_delayFrames{-1};
};
