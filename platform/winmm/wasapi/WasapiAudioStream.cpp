/*
 * Adapts a WasapiStream to the device layer's stream: Open translates the format and the outcome
 * codes, Start and Stop pass straight through, and the stream's callbacks are forwarded to the
 * sink, the source or the backend.
 */
#include "platform/winmm/wasapi/WasapiAudioStream.h"

#include "platform/winmm/wasapi/WasapiBackend.h"

WasapiAudioStream::WasapiAudioStream(WasapiBackend& backend, CaptureSink* sink,
                                     PlaybackSource* source)
    : m_backend(backend), m_sink(sink), m_source(source) {}

MMRESULT WasapiAudioStream::Open(WasapiBackend& backend, WasapiStream::Kind kind,
                                 const std::string& endpoint, const WAVEFORMATEX& format,
                                 CaptureSink* sink, PlaybackSource* source, bool keepTrying,
                                 std::unique_ptr<AudioStream>& stream, std::string& why) {
    if (format.wFormatTag != WAVE_FORMAT_PCM) {
        return WAVERR_BADFORMAT;
    }
    // Made before the WasapiStream, which needs it as its client. On failure it is dropped here
    // and `stream` stays untouched. The constructor is private, so make_unique cannot be used.
    std::unique_ptr<WasapiAudioStream> self(new WasapiAudioStream(backend, sink, source));
    WasapiStream::Format wanted;
    wanted.rate = format.nSamplesPerSec;
    wanted.channels = format.nChannels;
    wanted.bits = format.wBitsPerSample;
    switch (
        WasapiStream::Open(kind, endpoint, wanted, self.get(), keepTrying, self->m_stream, why)) {
        case WasapiStream::Result::Opened:
            stream = std::move(self);
            return MMSYSERR_NOERROR;
        case WasapiStream::Result::NoDevice:
            return MMSYSERR_NODRIVER;
        case WasapiStream::Result::BadFormat:
            return WAVERR_BADFORMAT;
        case WasapiStream::Result::Failed:
            break;
    }
    return MMSYSERR_ERROR;
}

WasapiAudioStream::~WasapiAudioStream() = default;

MMRESULT WasapiAudioStream::Start() {
    m_stream->Start();
    return MMSYSERR_NOERROR;
}

MMRESULT WasapiAudioStream::Stop() {
    m_stream->Stop();
    return MMSYSERR_NOERROR;
}

long long WasapiAudioStream::PlaybackDelayFrames() const {
    // Captures and loopbacks have no source, hence no playback delay to report: -1.
    return m_source != nullptr ? m_stream->DelayFrames() : -1;
}

void WasapiAudioStream::Captured(const char* bytes, std::size_t count) {
    if (m_sink != nullptr) {
        m_sink->Deliver(bytes, count);
    }
}

void WasapiAudioStream::Fill(char* bytes, std::size_t count) {
    if (m_source != nullptr) {
        m_source->Read(bytes, count);
    }
}

void WasapiAudioStream::Lost() {
    // The backend ignores further reports during a ride-out, so several streams losing the same
    // endpoint do not lengthen it.
    m_backend.EndpointLost();
}
