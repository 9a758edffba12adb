#include "platform/winmm/wasapi/WasapiBackend.h"

#include <cstdio>
#include <cstring>

#include "platform/winmm/wasapi/WasapiAudioStream.h"
#include "platform/winmm/wasapi/WasapiDevices.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool WasapiBackend::Connect(std::string& why) {
    WasapiDevices::Snapshot snapshot;
    if (!WasapiDevices::Take(snapshot, why)) {
        return false;
    }
    if (snapshot.captures.empty() && snapshot.renders.empty()) {
        why = "the Windows audio service has no input and no output";
        return false;
    }
    m_alive = true;
    return true;
}

bool WasapiBackend::RidingOut() const {
    const auto lostAt = m_lostAt.load();
    return lostAt != 0 && Clock::now().time_since_epoch() - Clock::duration(lostAt) <
                              std::chrono::milliseconds(kRideOutMs);
}

void WasapiBackend::EndpointLost() {
    if (!RidingOut()) {
        m_lostAt = Clock::now().time_since_epoch().count();
    }
}

bool WasapiBackend::Sources(std::vector<SourceFacts>& sources, std::string& defaultSource,
                            std::string& defaultSink) {
    WasapiDevices::Snapshot snapshot;
    std::string why;
    if (!WasapiDevices::Take(snapshot, why)) {
        return false;
    }
    for (const WasapiDevices::Endpoint& capture : snapshot.captures) {
        sources.push_back({capture.id, "", capture.lineLevel, capture.name});
    }
    // Each output's loopback is a "monitor" of it, where the service records
    // one at all.
    if (WasapiDevices::LoopbackWorks()) {
        for (const WasapiDevices::Endpoint& render : snapshot.renders) {
            sources.push_back({kLoopbackPrefix + render.id, render.id, false, render.name});
        }
    }
    defaultSource = snapshot.defaultCapture;
    defaultSink = snapshot.defaultRender;
    return true;
}

MMRESULT WasapiBackend::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                    std::unique_ptr<AudioStream>& stream) {
    const std::string source = m_lines.SelectedSource();
    const std::size_t prefix = std::strlen(kLoopbackPrefix);
    const bool loopback = source.compare(0, prefix, kLoopbackPrefix) == 0;
    const WasapiStream::Kind kind =
        loopback ? WasapiStream::Kind::Loopback : WasapiStream::Kind::Capture;
    // The default endpoint of its kind is followed where the line is the
    // default's and the user named no input, so that a new default in the
    // system's settings is recorded.
    std::string endpoint = loopback ? source.substr(prefix) : source;
    if (m_choice.kind != InputChoice::Kind::Named &&
        endpoint == (loopback ? m_defaultSink : m_defaultSource)) {
        endpoint.clear();
    }
    std::string why;
    MMRESULT result =
        WasapiAudioStream::Open(*this, kind, endpoint, format, sink, nullptr, false, stream, why);
    if (result == MMSYSERR_NOERROR) {
        m_captureWorked = true;
        return result;
    }
    if (result != WAVERR_BADFORMAT) {
        // Where recording worked until now, a failure is a lost endpoint
        // (the audio service restarting, a device unplugged): the ride-out
        // starts, once for that loss, so that a failure after its bound is
        // the device's error.
        if (m_captureWorked) {
            m_captureWorked = false;
            EndpointLost();
        }
        // While ridden out the capture opens all the same, silent, and
        // records once the endpoint is back.
        if (RidingOut()) {
            result = WasapiAudioStream::Open(*this, kind, endpoint, format, sink, nullptr, true,
                                             stream, why);
        }
    }
    if (result != MMSYSERR_NOERROR) {
        std::fprintf(stderr, "Tonescribe: cannot record (%s).\n", why.c_str());
    }
    return result;
}

MMRESULT WasapiBackend::OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                     std::unique_ptr<AudioStream>& stream) {
    // The tone has no watchdog of its own: its stream keeps trying for as
    // long as it is open.
    std::string why;
    return WasapiAudioStream::Open(*this, WasapiStream::Kind::Render, "", format, nullptr, source,
                                   true, stream, why);
}

MMRESULT WasapiBackend::GetMixer(MixerModel& model) {
    std::vector<SourceFacts> sources;
    std::string defaultSource;
    std::string defaultSink;
    const bool answered = Sources(sources, defaultSource, defaultSink);
    std::vector<SourceLine> lines;
    if (answered) {
        m_lines.SayWhatIsMissing(sources, m_choice);
        m_defaultSource = defaultSource;
        m_defaultSink = defaultSink;
        lines = MixerPolicy::Lines(sources, defaultSource, defaultSink, m_choice);
    }
    // While a lost endpoint is ridden out, the mixer keeps the lines it last
    // presented until the endpoints are back.
    if (lines.empty() && RidingOut() && !m_lines.Empty()) {
        m_lines.Present(model);
        return MMSYSERR_NOERROR;
    }
    if (!answered) {
        return MMSYSERR_NODRIVER;
    }
    m_lines.Take(std::move(lines));
    m_lines.Present(model);
    return MMSYSERR_NOERROR;
}

MMRESULT WasapiBackend::SetMixerValues(DWORD controlId, const std::vector<LONG>& values) {
    return m_lines.Select(controlId, values);
}

void WasapiBackend::SetInputChoice(const InputChoice& choice) {
    m_choice = choice;
    m_lines.ForgetWhatWasSaid();
}

bool WasapiBackend::ListInputs(std::vector<InputDevice>& inputs) {
    inputs.clear();
    WasapiDevices::Snapshot snapshot;
    std::string why;
    if (!WasapiDevices::Take(snapshot, why)) {
        return false;
    }
    for (const WasapiDevices::Endpoint& capture : snapshot.captures) {
        inputs.push_back({capture.id, capture.name});
    }
    return true;
}
