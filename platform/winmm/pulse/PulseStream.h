// PulseStream — one record or playback stream of PulseBackend.
//
// Record: every fragment the server hands over is passed to the sink while
// the stream runs (holes are skipped, empty fragments ignored; a fragment
// larger than the caller's buffer is the device's business). Playback: the
// server's write requests are filled from the source into buffers the server
// lends (pa_stream_begin_write), so the main loop thread allocates nothing of
// its own. Start uncorks; Stop corks (and drops queued playback), and once it
// returns neither sink nor source is called again. The server's granted
// buffer attributes are read back after connecting. Open, Start, Stop and
// destruction: user-interface thread; callbacks: the main loop thread.
#pragma once

#include <pulse/def.h>

#include <memory>

#include "platform/winmm/AudioBackend.h"

class PulseBackend;
struct pa_stream;

class PulseStream : public AudioStream {
  public:
    // Opens a record stream (sink) or a playback stream (source) on `device`
    // (null: the server's default). The stream starts stopped.
    static MMRESULT Open(PulseBackend& backend, const WAVEFORMATEX& format, const char* device,
                         CaptureSink* sink, PlaybackSource* source,
                         std::unique_ptr<AudioStream>& stream);
    ~PulseStream() override;

    MMRESULT Start() override;
    MMRESULT Stop() override;

    const pa_buffer_attr& Granted() const { return m_granted; }

  private:
    PulseStream(PulseBackend& backend, CaptureSink* sink, PlaybackSource* source, char silence);
    // Detaches the callbacks, disconnects and drops the stream; with the main
    // loop's lock held.
    void ReleaseLocked();
    static void OnRead(pa_stream* stream, std::size_t bytes, void* self);
    static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void OnState(pa_stream* stream, void* self);

    PulseBackend& m_backend;
    pa_stream* m_stream = nullptr;
    CaptureSink* const m_sink;
    PlaybackSource* const m_source;
    const char m_silence;
    bool m_active = false;  // guarded by the main loop's lock
    pa_buffer_attr m_granted{};
};
