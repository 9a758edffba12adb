#include "platform/winmm/pulse/PulseStream.h"

#include <pulse/pulseaudio.h>

#include <cstring>

#include "platform/winmm/pulse/PulseLoopLock.h"

namespace {

void Unref(pa_operation* op) {
    if (op != nullptr) {
        pa_operation_unref(op);
    }
}

}  // namespace

PulseStream::PulseStream(PulseConnection& connection, const pa_sample_spec& sampleFormat,
                         const WAVEFORMATEX& format, const char* device, CaptureSink* sink,
                         PlaybackSource* source, MoveListener* moves)
    : m_connection(connection),
      m_sampleFormat(sampleFormat),
      m_format(format),
      m_device(device != nullptr ? device : ""),
      m_sink(sink),
      m_source(source),
      m_moves(moves) {}

MMRESULT PulseStream::Open(PulseConnection& connection, const WAVEFORMATEX& format,
                           const char* device, CaptureSink* sink, PlaybackSource* source,
                           MoveListener* moves, std::unique_ptr<AudioStream>& out) {
    pa_sample_spec sampleFormat{};
    sampleFormat.format = format.wBitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleFormat.rate = format.nSamplesPerSec;
    sampleFormat.channels = static_cast<uint8_t>(format.nChannels);
    if (!pa_sample_spec_valid(&sampleFormat)) {
        return WAVERR_BADFORMAT;
    }
    std::unique_ptr<PulseStream> self(
        new PulseStream(connection, sampleFormat, format, device, sink, source, moves));

    PulseLoopLock lock(connection.Loop());
    // While a lost server is ridden out, a stream that cannot be made yet
    // is kept, and made when the server is back with its devices.
    if (!self->MakeLocked() && !connection.RidingOut()) {
        return connection.Alive() ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
    }
    connection.RegisterLocked(self.get());
    out = std::move(self);
    return MMSYSERR_NOERROR;
}

PulseStream::~PulseStream() {
    PulseLoopLock lock(m_connection.Loop());
    m_connection.UnregisterLocked(this);
    if (m_stream != nullptr) {
        ReleaseLocked();
    }
}

bool PulseStream::MakeLocked() {
    if (!m_connection.Alive()) {
        return false;
    }
    // The last capture is still leaving the server: this one is asked for
    // once it has gone (ReconnectLocked), never beside it.
    if (HeldBackLocked()) {
        return true;
    }
    if (!ConnectLocked()) {
        return false;
    }
    // While riding out the stream is only asked for: it starts when the
    // server has made it (OnState), and one that takes its time (PipeWire
    // waiting for its session manager to link it) is not a hung server.
    // Nothing is asked again meanwhile (ReconnectLocked keeps it).
    if (m_connection.RidingOut()) {
        return true;
    }
    pa_stream* s = m_stream;
    m_awaited = true;
    const bool ready = m_connection.WaitLocked(
                           [s, this] {
                               const pa_stream_state_t state = pa_stream_get_state(s);
                               return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state) ||
                                      !m_connection.Alive();
                           },
                           kConnectTimeoutMs) &&
                       pa_stream_get_state(s) == PA_STREAM_READY;
    m_awaited = false;
    if (!ready && m_connection.Alive() && PA_STREAM_IS_GOOD(pa_stream_get_state(s))) {
        // Asked for and not refused, but not made yet: the server is slow to
        // link it (its devices are being made again) or has stopped
        // answering. Either way the stream stays asked for, rather than the
        // connection being dropped and everything asked for again: a server
        // that has stopped answering fails the next request and is given up
        // then; this one is ridden out as lost devices.
        m_connection.DevicesLostLocked();
        return true;
    }
    if (!ready) {
        ReleaseLocked();
    }
    return ready;
}

bool PulseStream::ConnectLocked() {
    m_ready = false;
    const char* name = m_sink != nullptr ? "Tonescribe capture" : m_source->StreamName();
    m_stream = pa_stream_new(m_connection.ContextLocked(), name, &m_sampleFormat, nullptr);
    if (m_stream == nullptr) {
        return false;
    }
    pa_stream* s = m_stream;
    pa_stream_set_state_callback(s, &PulseStream::OnState, this);
    pa_buffer_attr attr;
    std::memset(&attr, 0xFF, sizeof attr);  // (uint32_t)-1: the server's choice
    int flags = PA_STREAM_ADJUST_LATENCY;
    if (!m_active) {
        flags |= PA_STREAM_START_CORKED;
    }
    const char* device = m_device.empty() ? nullptr : m_device.c_str();
    int rc = 0;
    if (m_sink != nullptr) {
        // A fragment of a whole capture buffer (4096 frames, 93 ms at 44100
        // Hz): a buffer is complete only with its last sample anyway, so
        // larger fragments add no latency and wake the server and this
        // client four times less often.
        attr.fragsize = kFragmentFrames * m_format.nBlockAlign;
        attr.maxlength = 3 * attr.fragsize;
        pa_stream_set_read_callback(s, &PulseStream::OnRead, this);
        pa_stream_set_moved_callback(s, &PulseStream::OnMoved, this);
        rc = pa_stream_connect_record(s, device, &attr, static_cast<pa_stream_flags_t>(flags));
    } else {
        // A quarter of a second queued at the server: a retuned tone is
        // heard within 250 ms, and the server (whose own work grows sharply
        // for shorter queues, or for a refill size set by the client) sleeps
        // long between requests.
        attr.tlength = m_format.nAvgBytesPerSec / 4;
        flags |= PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE;
        pa_stream_set_write_callback(s, &PulseStream::OnWrite, this);
        rc = pa_stream_connect_playback(s, device, &attr, static_cast<pa_stream_flags_t>(flags),
                                        nullptr, nullptr);
    }
    if (rc < 0) {
        ReleaseLocked();
        return false;
    }
    return true;
}

void PulseStream::ReadBackLocked() {
    if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(m_stream)) {
        m_granted = *granted;
    }
    if (const char* name = pa_stream_get_device_name(m_stream)) {
        m_current = name;
    }
}

void PulseStream::ReconnectLocked() {
    if (m_stream != nullptr) {
        if (pa_stream_get_context(m_stream) == m_connection.ContextLocked() &&
            PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))) {
            return;  // made on this connection, and being made or running
        }
        ReleaseLocked();
    }
    if (!HeldBackLocked()) {
        ConnectLocked();
    }
}

bool PulseStream::HeldBackLocked() const {
    return m_sink != nullptr && m_connection.CaptureReleasingLocked();
}

void PulseStream::ReleaseLocked() {
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_set_moved_callback(m_stream, nullptr, nullptr);
    if (pa_stream_get_state(m_stream) == PA_STREAM_CREATING) {
        // Still being made: the connection ends it once it is (our reference goes with it).
        m_connection.ReleaseWhenMadeLocked(m_stream, m_sink != nullptr);
    } else {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    m_stream = nullptr;
}

MMRESULT PulseStream::Start() {
    PulseLoopLock lock(m_connection.Loop());
    if (!m_connection.Alive()) {
        // Riding out: the stream starts once it is made again.
        m_active = m_connection.RidingOut();
        return m_active ? MMSYSERR_NOERROR : MMSYSERR_NODRIVER;
    }
    m_active = true;
    if (m_stream == nullptr) {
        return HeldBackLocked() || ConnectLocked() ? MMSYSERR_NOERROR : MMSYSERR_ERROR;
    }
    if (pa_stream_get_state(m_stream) == PA_STREAM_READY) {
        Unref(pa_stream_cork(m_stream, 0, nullptr, nullptr));
        FillLocked();
    }
    return MMSYSERR_NOERROR;
}

void PulseStream::FillLocked() {
    if (m_source == nullptr) {
        return;
    }
    const std::size_t writable = pa_stream_writable_size(m_stream);
    if (writable != static_cast<std::size_t>(-1) && writable > 0) {
        OnWrite(m_stream, writable, this);
    }
}

MMRESULT PulseStream::Stop() {
    PulseLoopLock lock(m_connection.Loop());
    m_active = false;  // callbacks run under this lock: none can be mid-delivery now
    if (!m_connection.Alive()) {
        return m_connection.RidingOut() ? MMSYSERR_NOERROR : MMSYSERR_NODRIVER;
    }
    if (m_stream != nullptr && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
        Unref(pa_stream_cork(m_stream, 1, nullptr, nullptr));
        if (m_source != nullptr) {
            Unref(pa_stream_flush(m_stream, nullptr, nullptr));
        }
    }
    return MMSYSERR_NOERROR;
}

void PulseStream::OnRead(pa_stream* stream, std::size_t /*bytes*/, void* raw) {
    auto* self = static_cast<PulseStream*>(raw);
    for (;;) {
        const void* data = nullptr;
        std::size_t length = 0;
        if (pa_stream_peek(stream, &data, &length) < 0 || length == 0) {
            return;  // an error, or nothing buffered (no drop then)
        }
        if (data != nullptr && self->m_active) {
            self->m_connection.DataArrivedLocked();
            self->m_sink->Deliver(static_cast<const char*>(data), length);
        }
        // data == nullptr with a length is a hole: skip it.
        pa_stream_drop(stream);
    }
}

void PulseStream::OnWrite(pa_stream* stream, std::size_t bytes, void* raw) {
    auto* self = static_cast<PulseStream*>(raw);
    if (!self->m_active) {
        return;  // corked: asked again, for all it lacks, once it starts (FillLocked)
    }
    while (bytes > 0) {
        void* buffer = nullptr;
        std::size_t length = bytes;
        if (pa_stream_begin_write(stream, &buffer, &length) < 0 || buffer == nullptr ||
            length == 0) {
            return;
        }
        self->m_source->Read(static_cast<char*>(buffer), length);
        if (pa_stream_write(stream, buffer, length, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            return;
        }
        bytes = length < bytes ? bytes - length : 0;
    }
    pa_usec_t usec = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream, &usec, &negative) == 0) {
        self->m_delayFrames =
            negative != 0 ? 0
                          : static_cast<long long>(usec * self->m_format.nSamplesPerSec / 1000000);
    }
}

// The server moved the stream to another source: the user's doing in the
// desktop's settings, or the server's own. The listener tells them apart.
void PulseStream::OnMoved(pa_stream* stream, void* raw) {
    auto* self = static_cast<PulseStream*>(raw);
    const char* to = pa_stream_get_device_name(stream);
    if (to != nullptr) {
        if (self->m_moves != nullptr) {
            self->m_moves->StreamMovedLocked(self->m_current, to);
        }
        self->m_current = to;
    }
}

// A stream made anew while running, or started or stopped while it was
// still being made, gets the running state it should have once it is ready.
//
// A ready stream the server ends while it still answers has lost its device
// (the session manager that made it restarted): that is ridden out as a lost
// server, and the stream made again once the device is back. So is a tone
// refused before it was ever ready, once a connection: a server that keeps
// refusing it (its output gone for good) is not ridden out for ever, which
// would keep a failing capture from ever being told.
void PulseStream::OnState(pa_stream* stream, void* raw) {
    auto* self = static_cast<PulseStream*>(raw);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        Unref(pa_stream_cork(stream, self->m_active ? 0 : 1, nullptr, nullptr));
        self->ReadBackLocked();
        self->m_ready = true;
        if (self->m_active) {
            self->FillLocked();
        }
    } else if (!PA_STREAM_IS_GOOD(state) && self->m_ready) {
        self->m_ready = false;
        self->m_connection.DevicesLostLocked();
    } else if (!PA_STREAM_IS_GOOD(state) && self->m_source != nullptr && !self->m_awaited &&
               self->m_refusedOn != self->m_connection.Connections()) {
        self->m_refusedOn = self->m_connection.Connections();
        self->m_connection.DevicesLostLocked();
    }
    self->m_connection.SignalLocked();
}
