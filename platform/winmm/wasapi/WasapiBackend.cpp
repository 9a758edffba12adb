#include "platform/winmm/wasapi/WasapiBackend.h"

#include <algorithm>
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

std::string WasapiBackend::CaptureSource() const {
    for (const SourceLine& line : m_lines) {
        if (line.lineId == m_selectedLine) {
            return line.source;
        }
    }
    return {};
}

MMRESULT WasapiBackend::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                    std::unique_ptr<AudioStream>& stream) {
    const std::string source = CaptureSource();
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
    if (!Sources(sources, defaultSource, defaultSink)) {
        if (RidingOut() && !m_lines.empty()) {
            PresentLines(model);
            return MMSYSERR_NOERROR;
        }
        return MMSYSERR_NODRIVER;
    }
    const bool named = MixerPolicy::NamedSourceMissing(sources, m_choice);
    if (named || MixerPolicy::MicrophoneMissing(sources, m_choice)) {
        const std::string missing = named ? m_choice.name : "microphone";
        if (m_reportedMissing != missing) {
            std::fprintf(stderr,
                         named ? "Tonescribe: the input \"%s\" is not there; recording the "
                                 "default input instead.\n"
                               : "Tonescribe: there is no %s; recording the default input "
                                 "instead.\n",
                         missing.c_str());
            m_reportedMissing = missing;
        }
    } else {
        m_reportedMissing.clear();
    }
    std::vector<SourceLine> lines =
        MixerPolicy::Lines(sources, defaultSource, defaultSink, m_choice);
    if (lines.empty() && RidingOut() && !m_lines.empty()) {
        PresentLines(model);  // the endpoints are coming back: as last seen
        return MMSYSERR_NOERROR;
    }
    m_lines = std::move(lines);
    const auto presented = [this](DWORD line) {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [line](const SourceLine& l) { return l.lineId == line; });
    };
    if (!presented(m_selectedLine) && !m_lines.empty()) {
        m_selectedLine = m_lines.front().lineId;
    }
    PresentLines(model);
    return MMSYSERR_NOERROR;
}

void WasapiBackend::PresentLines(MixerModel& model) const {
    model = MixerModel();
    model.present = true;
    MixerModel::Control mux;
    mux.controlId = kMuxControl;
    mux.controlType = MIXERCONTROL_CONTROLTYPE_MUX;
    for (const SourceLine& line : m_lines) {
        model.sources.push_back({line.lineId, line.componentType, true, line.source});
        mux.itemLineIds.push_back(line.lineId);
        mux.values.push_back(line.lineId == m_selectedLine ? 1 : 0);
    }
    model.controls.push_back(mux);
}

MMRESULT WasapiBackend::SetMixerValues(DWORD controlId, const std::vector<LONG>& values) {
    if (controlId != kMuxControl) {
        return MIXERR_INVALCONTROL;
    }
    if (values.size() != m_lines.size()) {
        return MIXERR_INVALVALUE;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != 0) {
            m_selectedLine = m_lines[i].lineId;
        }
    }
    return MMSYSERR_NOERROR;
}

void WasapiBackend::SetInputChoice(const InputChoice& choice) {
    m_choice = choice;
    m_reportedMissing.clear();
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
