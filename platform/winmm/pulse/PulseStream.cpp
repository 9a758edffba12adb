#include "platform/winmm/pulse/PulseStream.h"

#include <pulse/pulseaudio.h>

#include <cstring>

#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/pulse/PulseLoopLock.h"

namespace {

constexpr int kConnectTimeoutMs = 2000;

// Holds the main loop's lock for a scope.

void Unref(pa_operation* op) {
    if (op != nullptr) {
        pa_operation_unref(op);
    }
}

}  // namespace

PulseStream::PulseStream(PulseBackend& backend, CaptureSink* sink, PlaybackSource* source,
                         char silence)
    : m_backend(backend), m_sink(sink), m_source(source), m_silence(silence) {}

MMRESULT PulseStream::Open(PulseBackend& backend, const WAVEFORMATEX& format, const char* device,
                           CaptureSink* sink, PlaybackSource* source,
                           std::unique_ptr<AudioStream>& out) {
    pa_sample_spec sampleSpec{};
    sampleSpec.format = format.wBitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleSpec.rate = format.nSamplesPerSec;
    sampleSpec.channels = static_cast<uint8_t>(format.nChannels);
    if (!pa_sample_spec_valid(&sampleSpec)) {
        return WAVERR_BADFORMAT;
    }
    std::unique_ptr<PulseStream> self(new PulseStream(
        backend, sink, source, format.wBitsPerSample == 8 ? static_cast<char>(0x80) : 0));

    PulseLoopLock lock(backend.MainLoop());
    if (!backend.Alive()) {
        return MMSYSERR_NODRIVER;
    }
    self->m_stream =
        pa_stream_new(backend.Context(), sink != nullptr ? "Tonescribe capture" : "Tonescribe tone",
                      &sampleSpec, nullptr);
    if (self->m_stream == nullptr) {
        return MMSYSERR_ERROR;
    }
    pa_stream* s = self->m_stream;
    pa_stream_set_state_callback(s, &PulseStream::OnState, self.get());
    pa_buffer_attr attr;
    std::memset(&attr, 0xFF, sizeof attr);  // (uint32_t)-1: the server's choice
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    int rc = 0;
    if (sink != nullptr) {
        attr.fragsize = 1024u * format.nBlockAlign;  // about 23 ms at 44100 Hz
        pa_stream_set_read_callback(s, &PulseStream::OnRead, self.get());
        rc = pa_stream_connect_record(s, device, &attr, flags);
    } else {
        attr.tlength = format.nAvgBytesPerSec / 10;  // 100 ms: a retuned tone is heard soon
        pa_stream_set_write_callback(s, &PulseStream::OnWrite, self.get());
        rc = pa_stream_connect_playback(s, device, &attr, flags, nullptr, nullptr);
    }
    const bool ready = rc == 0 &&
                       backend.WaitLocked(
                           [s] {
                               const pa_stream_state_t state = pa_stream_get_state(s);
                               return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
                           },
                           kConnectTimeoutMs) &&
                       pa_stream_get_state(s) == PA_STREAM_READY;
    if (!ready) {
        self->ReleaseLocked();
        return backend.Alive() ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
    }
    if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(s)) {
        self->m_granted = *granted;
    }
    out = std::move(self);
    return MMSYSERR_NOERROR;
}

PulseStream::~PulseStream() {
    if (m_stream != nullptr) {
        PulseLoopLock lock(m_backend.MainLoop());
        ReleaseLocked();
    }
}

void PulseStream::ReleaseLocked() {
    m_active = false;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

MMRESULT PulseStream::Start() {
    PulseLoopLock lock(m_backend.MainLoop());
    if (!m_backend.Alive()) {
        return MMSYSERR_NODRIVER;
    }
    m_active = true;
    Unref(pa_stream_cork(m_stream, 0, nullptr, nullptr));
    return MMSYSERR_NOERROR;
}

MMRESULT PulseStream::Stop() {
    PulseLoopLock lock(m_backend.MainLoop());
    m_active = false;  // callbacks run under this lock: none can be mid-delivery now
    if (!m_backend.Alive()) {
        return MMSYSERR_NODRIVER;
    }
    Unref(pa_stream_cork(m_stream, 1, nullptr, nullptr));
    if (m_source != nullptr) {
        Unref(pa_stream_flush(m_stream, nullptr, nullptr));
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
            self->m_sink->Deliver(static_cast<const char*>(data), length);
        }
        // data == nullptr with a length is a hole: skip it.
        pa_stream_drop(stream);
    }
}

void PulseStream::OnWrite(pa_stream* stream, std::size_t bytes, void* raw) {
    auto* self = static_cast<PulseStream*>(raw);
    while (bytes > 0) {
        void* buffer = nullptr;
        std::size_t length = bytes;
        if (pa_stream_begin_write(stream, &buffer, &length) < 0 || buffer == nullptr ||
            length == 0) {
            return;
        }
        if (self->m_active) {
            self->m_source->Read(static_cast<char*>(buffer), length);
        } else {
            std::memset(buffer, self->m_silence, length);
        }
        if (pa_stream_write(stream, buffer, length, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            return;
        }
        bytes = length < bytes ? bytes - length : 0;
    }
}

void PulseStream::OnState(pa_stream* /*stream*/, void* raw) {
    auto* self = static_cast<PulseStream*>(raw);
    pa_threaded_mainloop_signal(self->m_backend.MainLoop(), 0);
}
