#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/pulse/PulseLoopLock.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/winmm/pulse/PulseStream.h"

namespace {

constexpr int kRequestTimeoutMs = 1000;

struct Query {
    pa_threaded_mainloop* loop = nullptr;
    bool done = false;
    std::string defaultSink;
    std::string defaultSource;
    std::vector<PulseSourceFacts> sources;
};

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

PulseBackend::~PulseBackend() {
    if (m_loop == nullptr) {
        return;
    }
    if (m_context != nullptr) {
        PulseLoopLock lock(m_loop);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    // Stop the thread, then release the loop.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseBackend::OnContextState(pa_context* context, void* raw) {
    auto* self = static_cast<PulseBackend*>(raw);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        self->m_alive = true;
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        self->m_alive = false;
        self->m_failed = true;
    }
    pa_threaded_mainloop_signal(self->m_loop, 0);
}

bool PulseBackend::WaitLocked(const std::function<bool()>& done, int timeoutMs) {
    struct Timer {
        pa_threaded_mainloop* loop;
        bool expired;
    } timer{m_loop, false};
    pa_time_event* event = pa_context_rttime_new(
        m_context, pa_rtclock_now() + static_cast<pa_usec_t>(timeoutMs) * 1000,
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* raw) {
            auto* t = static_cast<Timer*>(raw);
            t->expired = true;
            pa_threaded_mainloop_signal(t->loop, 0);
        },
        &timer);
    while (!done() && !timer.expired && !m_failed) {
        pa_threaded_mainloop_wait(m_loop);
    }
    if (event != nullptr) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(event);
    }
    return done();
}

bool PulseBackend::FinishRequest(pa_operation* op, const bool& done) {
    const bool answered = op != nullptr && WaitLocked([&] { return done; }, kRequestTimeoutMs);
    if (op != nullptr) {
        pa_operation_cancel(op);  // no callback after this, answered or not
        pa_operation_unref(op);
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
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tonescribe");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.tonescribe.Tonescribe");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Tonescribe",
                                             properties);
    pa_proplist_free(properties);
    if (m_context == nullptr) {
        why = "the PulseAudio client could not start";
        return false;
    }
    pa_context_set_state_callback(m_context, &PulseBackend::OnContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        why = std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context));
        m_failed = true;
        return false;
    }
    WaitLocked([this] { return m_alive.load() || m_failed.load(); }, timeoutMs);
    if (!m_alive) {
        why = m_failed ? std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context))
                       : "PulseAudio did not answer within " + std::to_string(timeoutMs) + " ms";
        m_failed = true;
        return false;
    }
    return true;
}

MMRESULT PulseBackend::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                   std::unique_ptr<AudioStream>& stream) {
    if (!m_alive) {
        return MMSYSERR_NODRIVER;
    }
    const std::string device = CaptureSource();
    return PulseStream::Open(*this, format, device.empty() ? nullptr : device.c_str(), sink,
                             nullptr, stream);
}

MMRESULT PulseBackend::OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                    std::unique_ptr<AudioStream>& stream) {
    if (!m_alive) {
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

MMRESULT PulseBackend::GetMixer(MixerModel& model) {
    if (!m_alive) {
        return MMSYSERR_NODRIVER;
    }
    Query query;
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
                q->sources.push_back(facts);
            },
            &query);
        if (!FinishRequest(op, query.done)) {
            return m_alive ? MMSYSERR_ERROR : MMSYSERR_NODRIVER;
        }
    }

    m_lines = PulseMixerPolicy::Lines(query.sources, query.defaultSource, query.defaultSink);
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
