// WasapiAudioStream — a stream of WasapiBackend as the device layer sees it
// (AudioStream): a WasapiStream whose recorded bytes go to the device's
// CaptureSink and whose sound comes from its PlaybackSource, and whose lost
// endpoint starts the backend's ride-out.
//
// Open, Start, Stop and destruction: user-interface thread; the sink and
// the source are called on the WasapiStream's thread, never after Stop
// returns.
#pragma once

#include <memory>
#include <string>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/wasapi/WasapiStream.h"

class WasapiBackend;

class WasapiAudioStream : public AudioStream, private WasapiStream::Client {
  public:
    // `sink` for a capture or a loopback, `source` for the tone; `endpoint`
    // empty: the default one. MMSYSERR_NODRIVER when there is no such
    // endpoint, WAVERR_BADFORMAT for a format it cannot take,
    // MMSYSERR_ERROR otherwise (`why` says why).
    static MMRESULT Open(WasapiBackend& backend, WasapiStream::Kind kind,
                         const std::string& endpoint, const WAVEFORMATEX& format, CaptureSink* sink,
                         PlaybackSource* source, bool keepTrying,
                         std::unique_ptr<AudioStream>& stream, std::string& why);
    ~WasapiAudioStream() override;

    MMRESULT Start() override;
    MMRESULT Stop() override;
    long long PlaybackDelayFrames() const override;

  private:
    WasapiAudioStream(WasapiBackend& backend, CaptureSink* sink, PlaybackSource* source);
    void Captured(const char* bytes, std::size_t count) override;
    void Fill(char* bytes, std::size_t count) override;
    void Lost() override;

    WasapiBackend& m_backend;
    CaptureSink* const m_sink;
    PlaybackSource* const m_source;
    std::unique_ptr<WasapiStream> m_stream;  // last: its thread ends first
};
