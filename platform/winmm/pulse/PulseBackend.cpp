#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/pulse/PulseLoopLock.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/winmm/pulse/PulseStream.h"

namespace {

using Ticks = std::chrono::steady_clock;

bool ContainsLine(const char* text) {
    if (text == nullptr) {
        return false;
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("line") != std::string::npos;
}

}  // namespace

PulseBackend::PulseBackend() = default;

// Every stream has been destroyed before.
PulseBackend::~PulseBackend() {
    if (m_connection.Loop() != nullptr) {
        PulseLoopLock lock(m_connection.Loop());
        m_connection.UnregisterLocked(this);
    }
}

bool PulseBackend::Connect(int timeoutMs, std::string& why) {
    const bool connected = m_connection.Connect(timeoutMs, why);
    // The tone's connection waits only when there is a server to wait for;
    // either way it goes on looking for one by itself.
    std::string toneWhy;
    m_toneConnection.Connect(connected ? timeoutMs : 0, toneWhy);
    if (m_connection.Loop() != nullptr) {
        PulseLoopLock lock(m_connection.Loop());
        m_connection.RegisterLocked(this);
        ReconnectLocked();
    }
    return connected;
}

void PulseBackend::ReconnectLocked() {
    pa_context* context = m_connection.ContextLocked();
    if (!m_connection.Alive() || context == m_subscribed) {
        return;
    }
    m_subscribed = context;
    m_defaultSource.clear();  // a new server: what it says first is no change
    pa_context_set_subscribe_callback(
        context,
        [](pa_context*, pa_subscription_event_type_t event, uint32_t, void* raw) {
            if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER) {
                static_cast<PulseBackend*>(raw)->AskDefaultSourceLocked();
            }
        },
        this);
    if (pa_operation* op =
            pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr)) {
        pa_operation_unref(op);
    }
    AskDefaultSourceLocked();
}

void PulseBackend::AskDefaultSourceLocked() {
    pa_operation* op = pa_context_get_server_info(
        m_connection.ContextLocked(),
        [](pa_context* context, const pa_server_info* info, void* raw) {
            auto* self = static_cast<PulseBackend*>(raw);
            if (info == nullptr || context != self->m_subscribed) {
                return;
            }
            const std::string now = info->default_source_name ? info->default_source_name : "";
            if (now != self->m_defaultSource) {
                if (!self->m_defaultSource.empty()) {
                    self->m_defaultChangedAt = std::chrono::steady_clock::now();
                }
                self->m_defaultSource = now;
            }
        },
        this);
    if (op != nullptr) {
        pa_operation_unref(op);
    }
}

bool PulseBackend::Available() {
    const auto now = Ticks::now().time_since_epoch();
    // Openings that stopped (the recording failed with its message, or was
    // paused) are over: the user's next Play is a new start, whatever came
    // before, and must not be given up on for the wait that went before it.
    if (m_waitingSince != 0 &&
        now - Ticks::duration(m_lastOpened) > std::chrono::milliseconds(kNewStartMs)) {
        m_waitingSince = 0;
    }
    // Recording asked for the whole ride-out and its lead-in, and not one
    // sample: given up, as a server that stayed away.
    if (m_waitingSince != 0 && m_connection.LastDataAt() < m_waitingSince &&
        now - Ticks::duration(m_waitingSince) >=
            std::chrono::milliseconds(kNoDataMs + PulseConnection::kRideOutMs)) {
        m_waitingSince = 0;
        m_givenUpUntil =
            (now + std::chrono::milliseconds(PulseConnection::kQuietAfterFailureMs)).count();
    }
    if (now.count() < m_givenUpUntil) {
        return false;
    }
    // While a lost server is ridden out the backend answers at once, as a
    // sound card that is briefly silent; no call waits for the server then.
    return m_connection.Alive() || m_connection.RidingOut() || m_connection.Available();
}

MMRESULT PulseBackend::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                   std::unique_ptr<AudioStream>& stream) {
    using std::chrono::milliseconds;
    const auto now = Ticks::now().time_since_epoch();
    const auto since = [now](Ticks::rep at) { return Ticks::duration(now.count() - at); };
    // Opened again without a sample since the first of these openings: the
    // server answers, but what it records gives nothing.
    if (m_waitingSince == 0 || m_connection.LastDataAt() >= m_waitingSince ||
        since(m_lastOpened) > milliseconds(kNewStartMs)) {
        m_waitingSince = now.count();
        m_waitRiddenOut = false;
    } else if (!m_waitRiddenOut && since(m_waitingSince) >= milliseconds(kNoDataMs) &&
               m_connection.Alive()) {
        m_waitRiddenOut = true;  // once: the bound is not drawn out by this wait
        PulseLoopLock lock(m_connection.Loop());
        m_connection.DevicesLostLocked();
    }
    m_lastOpened = now.count();
    if (!Available()) {
        return MMSYSERR_NODRIVER;
    }
    const std::string device = CaptureSource();
    return PulseStream::Open(m_connection, format, device.empty() ? nullptr : device.c_str(), sink,
                             nullptr, this, stream);
}

MMRESULT PulseBackend::OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                    std::unique_ptr<AudioStream>& stream) {
    if (!Available() || !(m_toneConnection.Alive() || m_toneConnection.RidingOut() ||
                          m_toneConnection.Available())) {
        return MMSYSERR_NODRIVER;
    }
    return PulseStream::Open(m_toneConnection, format, nullptr, nullptr, source, nullptr, stream);
}

std::string PulseBackend::CaptureSource() const {
    return m_lines.SelectedSource();
}

MMRESULT PulseBackend::QueryServer(Query& query) {
    if (!Available() || !m_connection.Alive()) {
        return MMSYSERR_NODRIVER;
    }
    query.loop = m_connection.Loop();
    {
        PulseLoopLock lock(m_connection.Loop());
        pa_operation* op = pa_context_get_server_info(
            m_connection.ContextLocked(),
            [](pa_context*, const pa_server_info* info, void* raw) {
                auto* q = static_cast<Query*>(raw);
                if (info != nullptr) {
                    q->serverName = std::string(info->server_name ? info->server_name : "?") + " " +
                                    (info->server_version ? info->server_version : "");
                    q->defaultSink = info->default_sink_name ? info->default_sink_name : "";
                    q->defaultSource = info->default_source_name ? info->default_source_name : "";
                }
                q->done = true;
                pa_threaded_mainloop_signal(q->loop, 0);
            },
            &query);
        if (!m_connection.FinishRequest(op, query.done)) {
            return m_connection.Alive() ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
        }

        query.done = false;
        op = pa_context_get_source_info_list(
            m_connection.ContextLocked(),
            [](pa_context*, const pa_source_info* info, int eol, void* raw) {
                auto* q = static_cast<Query*>(raw);
                if (eol != 0 || info == nullptr) {
                    q->done = true;
                    pa_threaded_mainloop_signal(q->loop, 0);
                    return;
                }
                SourceFacts facts;
                facts.name = info->name;
                if (info->monitor_of_sink != PA_INVALID_INDEX) {
                    facts.monitorOfSink =
                        info->monitor_of_sink_name != nullptr ? info->monitor_of_sink_name : "?";
                }
                facts.lineInput =
                    info->active_port != nullptr && (ContainsLine(info->active_port->name) ||
                                                     ContainsLine(info->active_port->description));
                facts.description = info->description != nullptr ? info->description : info->name;
                q->sources.push_back(facts);
            },
            &query);
        if (!m_connection.FinishRequest(op, query.done)) {
            return m_connection.Alive() ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
        }
    }
    return MMSYSERR_NOERROR;
}

MMRESULT PulseBackend::GetMixer(MixerModel& model) {
    Query query;
    const MMRESULT failed = QueryServer(query);
    std::vector<SourceLine> lines;
    if (failed == MMSYSERR_NOERROR) {
        lines = MixerPolicy::Lines(query.sources, query.defaultSource, query.defaultSink, m_choice);
        // A server that answers with nothing to record, where there was
        // something, has lost its devices: PipeWire's front while its session
        // manager restarts lists no defaults ("@DEFAULT_SINK@") and perhaps no
        // sources. That is ridden out as a server that went away.
        if (lines.empty() && !m_lines.Empty()) {
            PulseLoopLock lock(m_connection.Loop());
            m_connection.DevicesLostLocked();
        }
    }
    // While a lost server is ridden out, the mixer keeps the lines it last
    // saw until the server is back with its devices.
    if (m_connection.RidingOut() && !m_lines.Empty() && lines.empty()) {
        m_lines.Present(model);
        return MMSYSERR_NOERROR;
    }
    if (failed) {
        return failed;
    }
    AdoptMove(query);
    // A choice that cannot be had falls back to the default source, said once.
    m_lines.SayWhatIsMissing(query.sources, m_choice);
    // The lines for the choice now (a move adopted above may have changed it).
    m_lines.Take(
        MixerPolicy::Lines(query.sources, query.defaultSource, query.defaultSink, m_choice));
    m_lines.Present(model);
    return MMSYSERR_NOERROR;
}

MMRESULT PulseBackend::SetMixerValues(DWORD controlId, const std::vector<LONG>& values) {
    if (!m_connection.Alive() && !m_connection.RidingOut()) {
        return MMSYSERR_NODRIVER;
    }
    // The items are the lines in the order GetMixer presented them.
    return m_lines.Select(controlId, values);
}

void PulseBackend::SetInputChoice(const InputChoice& choice) {
    m_choice = choice;
    m_lines.ForgetWhatWasSaid();
}

bool PulseBackend::ListInputs(std::vector<InputDevice>& inputs) {
    inputs.clear();
    Query query;
    if (QueryServer(query) != MMSYSERR_NOERROR) {
        return false;  // no server answers now: nobody to ask
    }
    m_serverName = query.serverName;
    for (const SourceFacts& s : query.sources) {
        if (s.monitorOfSink.empty()) {
            inputs.push_back({s.name, s.description});
        }
    }
    return true;
}

// The user moved the capture stream in the desktop's sound settings: that
// source becomes the choice. A move away from a source that has gone is the
// server rescuing the stream, and one along with a new default source the
// server's policy: neither is the user choosing, and both are let be.
void PulseBackend::AdoptMove(const Query& query) {
    std::string from;
    std::string to;
    bool serversOwn = false;
    {
        PulseLoopLock lock(m_connection.Loop());
        from.swap(m_movedFrom);
        to.swap(m_movedTo);
        serversOwn = FollowedTheDefault(to, m_movedAt, query.defaultSource);
    }
    if (to.empty() || to == from || serversOwn) {
        return;
    }
    const bool fromStillThere =
        std::any_of(query.sources.begin(), query.sources.end(),
                    [&from](const SourceFacts& s) { return s.name == from; });
    if (!fromStillThere) {
        return;
    }
    const bool playbackMix =
        std::any_of(query.sources.begin(), query.sources.end(), [&](const SourceFacts& s) {
            return s.name == to && !s.monitorOfSink.empty() && s.monitorOfSink == query.defaultSink;
        });
    m_choice = playbackMix ? InputChoice::Playback() : InputChoice::Named(to);
    m_lines.ForgetWhatWasSaid();
    if (m_choiceMadeOutside) {
        m_choiceMadeOutside(m_choice);
    }
}

bool PulseBackend::FollowedTheDefault(const std::string& to,
                                      std::chrono::steady_clock::time_point movedAt,
                                      const std::string& defaultNow) const {
    if (to.empty() || to != defaultNow) {
        return false;
    }
    // The default changed under the move, and this client has not heard of
    // it yet: the server's answer to the mixer's query is newer.
    if (!m_defaultSource.empty() && defaultNow != m_defaultSource) {
        return true;
    }
    const auto apart =
        movedAt > m_defaultChangedAt ? movedAt - m_defaultChangedAt : m_defaultChangedAt - movedAt;
    return apart <= std::chrono::milliseconds(kServerMoveWindowMs);
}

void PulseBackend::StreamMovedLocked(const std::string& from, const std::string& to) {
    m_movedFrom = from;
    m_movedTo = to;
    m_movedAt = std::chrono::steady_clock::now();
}
