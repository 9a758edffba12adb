#include "platform/winmm/pulse/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

#include "platform/winmm/pulse/PulseLoopLock.h"

PulseConnection::~PulseConnection() {
    if (m_loop == nullptr) {
        return;
    }
    {
        PulseLoopLock lock(m_loop);
        CancelRetryLocked();
        if (m_settle != nullptr) {
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_settle);
            m_settle = nullptr;
        }
        DropContextLocked();
    }
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseConnection::NewContextLocked() {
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
    pa_context_set_state_callback(m_context, &PulseConnection::OnContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        ScheduleRetryLocked();
    }
}

void PulseConnection::DropContextLocked() {
    m_alive = false;
    if (m_context != nullptr) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseConnection::ScheduleRetryLocked() {
    if (m_retry != nullptr) {
        return;
    }
    timeval when{};
    pa_gettimeofday(&when);
    // While a lost server is ridden out it is looked for more often: a
    // failed attempt costs a refused connect, and every attempt saved is
    // time the recording waits.
    const int period = RidingOut() ? kRideOutRetryPeriodMs : kRetryPeriodMs;
    pa_timeval_add(&when, static_cast<pa_usec_t>(period) * 1000);
    m_retry = pa_threaded_mainloop_get_api(m_loop)->time_new(
        pa_threaded_mainloop_get_api(m_loop), &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* raw) {
            auto* self = static_cast<PulseConnection*>(raw);
            api->time_free(event);
            self->m_retry = nullptr;
            self->NewContextLocked();
        },
        this);
}

void PulseConnection::CancelRetryLocked() {
    if (m_retry != nullptr) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
        m_retry = nullptr;
    }
}

void PulseConnection::GiveUpLocked() {
    if (m_alive) {
        LostLocked();
    }
    NewContextLocked();
    StayQuiet();
}

namespace {

std::chrono::steady_clock::rep Now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

constexpr std::chrono::steady_clock::rep kRideOut =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::milliseconds(PulseConnection::kRideOutMs))
        .count();

}  // namespace

bool PulseConnection::RidingOut() const {
    const auto lostAt = m_lostAt.load();
    return lostAt != 0 && Now() - lostAt < kRideOut;
}

void PulseConnection::LostLocked() {
    m_lostAt = Now();  // a server that answered is gone: the bound counts from now
    ScheduleSettleLocked();
}

void PulseConnection::ScheduleSettleLocked() {
    if (m_settle != nullptr) {
        return;
    }
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, static_cast<pa_usec_t>(kRetryPeriodMs) * 1000);
    m_settle = pa_threaded_mainloop_get_api(m_loop)->time_new(
        pa_threaded_mainloop_get_api(m_loop), &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* raw) {
            auto* self = static_cast<PulseConnection*>(raw);
            api->time_free(event);
            self->m_settle = nullptr;
            if (!self->RidingOut()) {
                return;
            }
            if (self->m_alive) {
                for (Client* client : self->m_clients) {
                    client->ReconnectLocked();
                }
            }
            self->ScheduleSettleLocked();
        },
        this);
}

void PulseConnection::StayQuiet() {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kQuietAfterFailureMs);
    m_quietUntil = until.time_since_epoch().count();
}

void PulseConnection::SignalLocked() {
    pa_threaded_mainloop_signal(m_loop, 0);
}

void PulseConnection::OnContextState(pa_context* context, void* raw) {
    auto* self = static_cast<PulseConnection*>(raw);
    if (context != self->m_context) {
        return;
    }
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        ++self->m_generation;
        self->m_alive = true;
        for (Client* client : self->m_clients) {
            client->ReconnectLocked();
        }
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        if (self->m_alive) {
            self->LostLocked();
        }
        self->m_alive = false;
        self->ScheduleRetryLocked();
    }
    self->SignalLocked();
}

bool PulseConnection::WaitLocked(const std::function<bool()>& done, int timeoutMs) {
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

bool PulseConnection::FinishRequest(pa_operation* op, const bool& done) {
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

bool PulseConnection::Connect(int timeoutMs, std::string& why) {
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

bool PulseConnection::Available() {
    if (m_alive) {
        return true;
    }
    if (m_loop == nullptr || Now() < m_quietUntil.load()) {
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

void PulseConnection::RegisterLocked(Client* client) {
    m_clients.push_back(client);
}

void PulseConnection::UnregisterLocked(Client* client) {
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
}
