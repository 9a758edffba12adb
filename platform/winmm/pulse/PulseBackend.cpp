#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/pulse/PulseLoopLock.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/winmm/pulse/PulseStream.h"

namespace {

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

// Stop the retries and drop the connection, stop the thread, then release
// the loop. Every stream has been destroyed before.
PulseBackend::~PulseBackend() {
    if (m_loop == nullptr) {
        return;
    }
    {
        PulseLoopLock lock(m_loop);
        CancelRetryLocked();
        DropContextLocked();
    }
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseBackend::NewContextLocked() {
    DropContextLocked();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tonescribe");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.tonescribe.Tonescribe");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Tonescribe",
                                             properties);
    pa_proplist_free(properties);
    if (m_context == nullptr) {
        ScheduleRetryLocked();
        return;
    }
    pa_context_set_state_callback(m_context, &PulseBackend::OnContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        ScheduleRetryLocked();
    }
}

void PulseBackend::DropContextLocked() {
    m_alive = false;
    if (m_context != nullptr) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseBackend::ScheduleRetryLocked() {
    if (m_retry != nullptr) {
        return;
    }
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, static_cast<pa_usec_t>(kRetryPeriodMs) * 1000);
    m_retry = pa_threaded_mainloop_get_api(m_loop)->time_new(
        pa_threaded_mainloop_get_api(m_loop), &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* raw) {
            auto* self = static_cast<PulseBackend*>(raw);
            api->time_free(event);
            self->m_retry = nullptr;
            self->NewContextLocked();
        },
        this);
}

void PulseBackend::CancelRetryLocked() {
    if (m_retry != nullptr) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
        m_retry = nullptr;
    }
}

void PulseBackend::GiveUpLocked() {
    NewContextLocked();
    StayQuiet();
}

void PulseBackend::StayQuiet() {
    m_quietUntil =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kQuietAfterFailureMs);
}

void PulseBackend::OnContextState(pa_context* context, void* raw) {
    auto* self = static_cast<PulseBackend*>(raw);
    if (context != self->m_context) {
        return;
    }
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        ++self->m_generation;
        self->m_alive = true;
        for (PulseStream* stream : self->m_streams) {
            stream->ReconnectLocked();
        }
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        self->m_alive = false;
        self->ScheduleRetryLocked();
    }
    pa_threaded_mainloop_signal(self->m_loop, 0);
}

bool PulseBackend::WaitLocked(const std::function<bool()>& done, int timeoutMs) {
    struct Timer {
        pa_threaded_mainloop* loop;
        bool expired;
    } timer{m_loop, false};
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, static_cast<pa_usec_t>(timeoutMs) * 1000);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    pa_time_event* event = api->time_new(
        api, &when,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* raw) {
            auto* t = static_cast<Timer*>(raw);
            t->expired = true;
            pa_threaded_mainloop_signal(t->loop, 0);
        },
        &timer);
    while (!done() && !timer.expired) {
        pa_threaded_mainloop_wait(m_loop);
    }
    if (event != nullptr) {
        api->time_free(event);
    }
    return done();
}

bool PulseBackend::FinishRequest(pa_operation* op, const bool& done) {
    const bool answered =
        op != nullptr && WaitLocked([&] { return done || !m_alive; }, kRequestTimeoutMs) && done;
    if (op != nullptr) {
        pa_operation_cancel(op);  // no callback after this, answered or not
        pa_operation_unref(op);
    }
    if (!answered && m_alive) {
        GiveUpLocked();  // connected, but the server does not answer
    }
    return answered;
}

bool PulseBackend::Connect(int timeoutMs, std::string& why) {
    m_loop = pa_threaded_mainloop_new();
    if (m_loop == nullptr || pa_threaded_mainloop_start(m_loop) < 0) {
        why = "the PulseAudio client could not start";
        return false;
    }
    PulseLoopLock lock(m_loop);
    NewContextLocked();
    if (m_context == nullptr) {
        why = "the PulseAudio client could not start";
        return false;
    }
    pa_context* first = m_context;
    WaitLocked(
        [this, first] {
            return m_alive.load() || m_context != first ||
                   !PA_CONTEXT_IS_GOOD(pa_context_get_state(first));
        },
        timeoutMs);
    if (!m_alive) {
        const bool refused = m_context == first && !PA_CONTEXT_IS_GOOD(pa_context_get_state(first));
        why = refused ? std::string("PulseAudio: ") + pa_strerror(pa_context_errno(first))
                      : "PulseAudio did not answer within " + std::to_string(timeoutMs) + " ms";
        return false;
    }
    return true;
}

bool PulseBackend::Available() {
    if (m_alive) {
        return true;
    }
    if (m_loop == nullptr || std::chrono::steady_clock::now() < m_quietUntil) {
        return false;
    }
    PulseLoopLock lock(m_loop);
    CancelRetryLocked();
    if (m_context == nullptr || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
        NewContextLocked();
    }
    pa_context* attempt = m_context;
    WaitLocked(
        [this, attempt] {
            return m_alive.load() || attempt == nullptr || m_context != attempt ||
                   !PA_CONTEXT_IS_GOOD(pa_context_get_state(attempt));
        },
        kReconnectWaitMs);
    if (!m_alive) {
        StayQuiet();
    }
    return m_alive;
}

void PulseBackend::Register(PulseStream* stream) {
    m_streams.push_back(stream);
}

void PulseBackend::Unregister(PulseStream* stream) {
    m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), stream), m_streams.end());
}

MMRESULT PulseBackend::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                   std::unique_ptr<AudioStream>& stream) {
    if (!Available()) {
        return MMSYSERR_NODRIVER;
    }
    const std::string device = CaptureSource();
    return PulseStream::Open(*this, format, device.empty() ? nullptr : device.c_str(), sink,
                             nullptr, stream);
}

MMRESULT PulseBackend::OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                    std::unique_ptr<AudioStream>& stream) {
    if (!Available()) {
        return MMSYSERR_NODRIVER;
    }
    return PulseStream::Open(*this, format, nullptr, nullptr, source, stream);
}

std::string PulseBackend::CaptureSource() const {
    for (const PulseSourceLine& line : m_lines) {
        if (line.lineId == m_selectedLine) {
            return line.source;
        }
    }
    return std::string();
}

MMRESULT PulseBackend::QueryServer(Query& query) {
    if (!Available()) {
        return MMSYSERR_NODRIVER;
    }
    query.loop = m_loop;
    {
        PulseLoopLock lock(m_loop);
        pa_operation* op = pa_context_get_server_info(
            m_context,
            [](pa_context*, const pa_server_info* info, void* raw) {
                auto* q = static_cast<Query*>(raw);
                if (info != nullptr) {
                    q->defaultSink = info->default_sink_name ? info->default_sink_name : "";
                    q->defaultSource = info->default_source_name ? info->default_source_name : "";
                }
                q->done = true;
                pa_threaded_mainloop_signal(q->loop, 0);
            },
            &query);
        if (!FinishRequest(op, query.done)) {
            return m_alive ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
        }

        query.done = false;
        op = pa_context_get_source_info_list(
            m_context,
            [](pa_context*, const pa_source_info* info, int eol, void* raw) {
                auto* q = static_cast<Query*>(raw);
                if (eol != 0 || info == nullptr) {
                    q->done = true;
                    pa_threaded_mainloop_signal(q->loop, 0);
                    return;
                }
                PulseSourceFacts facts;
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
        if (!FinishRequest(op, query.done)) {
            return m_alive ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
        }
    }
    return MMSYSERR_NOERROR;
}

MMRESULT PulseBackend::GetMixer(MixerModel& model) {
    Query query;
    if (const MMRESULT failed = QueryServer(query)) {
        return failed;
    }
    AdoptMove(query);
    if (PulseMixerPolicy::NamedSourceMissing(query.sources, m_choice)) {
        if (m_reportedMissing != m_choice.name) {
            std::fprintf(stderr,
                         "Tonescribe: the input \"%s\" is not there; recording the default "
                         "source instead.\n",
                         m_choice.name.c_str());
            m_reportedMissing = m_choice.name;
        }
    } else {
        m_reportedMissing.clear();
    }

    m_lines =
        PulseMixerPolicy::Lines(query.sources, query.defaultSource, query.defaultSink, m_choice);
    const auto presented = [this](DWORD line) {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [line](const PulseSourceLine& l) { return l.lineId == line; });
    };
    if (!presented(m_selectedLine) && !m_lines.empty()) {
        m_selectedLine = m_lines.front().lineId;
    }

    model = MixerModel();
    model.present = true;
    MixerModel::Control mux;
    mux.controlId = kMuxControl;
    mux.controlType = MIXERCONTROL_CONTROLTYPE_MUX;
    for (const PulseSourceLine& line : m_lines) {
        model.sources.push_back({line.lineId, line.componentType, true, line.source});
        mux.itemLineIds.push_back(line.lineId);
        mux.values.push_back(line.lineId == m_selectedLine ? 1 : 0);
    }
    model.controls.push_back(mux);
    return MMSYSERR_NOERROR;
}

MMRESULT PulseBackend::SetMixerValues(DWORD controlId, const std::vector<LONG>& values) {
    if (!m_alive) {
        return MMSYSERR_NODRIVER;
    }
    if (controlId != kMuxControl) {
        return MIXERR_INVALCONTROL;
    }
    // The items are the lines in the order GetMixer presented them.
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

void PulseBackend::SetInputChoice(const InputChoice& choice) {
    m_choice = choice;
    m_reportedMissing.clear();
}

bool PulseBackend::ListInputs(std::vector<InputDevice>& inputs) {
    inputs.clear();
    Query query;
    if (QueryServer(query) != MMSYSERR_NOERROR) {
        return true;  // a server, which does not answer now: nothing to offer
    }
    for (const PulseSourceFacts& s : query.sources) {
        if (s.monitorOfSink.empty()) {
            inputs.push_back({s.name, s.description});
        }
    }
    return true;
}

// The user moved the capture stream in the desktop's sound settings: that
// source becomes the choice. A move away from a source that has gone is the
// server rescuing the stream, not the user choosing, and is let be.
void PulseBackend::AdoptMove(const Query& query) {
    std::string from;
    std::string to;
    {
        PulseLoopLock lock(m_loop);
        from.swap(m_movedFrom);
        to.swap(m_movedTo);
    }
    if (to.empty() || to == from) {
        return;
    }
    const bool fromStillThere =
        std::any_of(query.sources.begin(), query.sources.end(),
                    [&from](const PulseSourceFacts& s) { return s.name == from; });
    if (!fromStillThere) {
        return;
    }
    const bool playbackMix =
        std::any_of(query.sources.begin(), query.sources.end(), [&](const PulseSourceFacts& s) {
            return s.name == to && !s.monitorOfSink.empty() && s.monitorOfSink == query.defaultSink;
        });
    m_choice = playbackMix ? InputChoice::Playback() : InputChoice::Named(to);
    m_reportedMissing.clear();
    if (m_choiceMadeOutside) {
        m_choiceMadeOutside(m_choice);
    }
}
