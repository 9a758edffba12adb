/*
 * Keeps one libpulse context in working order on a main loop thread and makes it again after every
 * failure. OnContextState drives the cycle: a ready context sets m_alive and runs the clients, and
 * a failed one records the loss and arms the retry timer, which builds the next context. A second
 * timer asks the clients again while a loss is being ridden out. Callers on the other thread sleep
 * in WaitLocked until SignalLocked or their own timer wakes them. The loop's lock guards the
 * pointers, timers and lists, while the atomics can be read without it.
 */
#include "platform/winmm/pulse/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

#include "platform/winmm/pulse/PulseLoopLock.h"

namespace {

// The steady clock in its own ticks, as the atomics keep it.
std::chrono::steady_clock::rep Now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

constexpr std::chrono::steady_clock::rep Ticks(int ms) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::milliseconds(ms))
        .count();
}

}  // namespace

// Without a loop, Connect never made one and there is nothing to undo. Otherwise timers and
// context go first, under the lock, while the loop they belong to still exists.
PulseConnection::~PulseConnection() {
    if (m_loop == nullptr) {
        return;
    }
    {
        PulseLoopLock lock(m_loop);
        CancelLocked(m_retry);
        CancelLocked(m_settle);
        DropContextLocked();
    }
    // Called with the lock released: stopping joins the loop thread, which needs that lock to
    // finish.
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
    // Cleared before the disconnect, which ends the context's streams and so can run
    // OnReleasingState; that must find the connection dead and leave the clients alone.
    m_alive = false;
    if (m_context != nullptr) {
        // Detached first, or our own disconnect would reach OnContextState as a failure and arm a
        // retry.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

// The time event takes an absolute wall-clock time, so the delay is added to the present: 500 ms
// becomes 500,000 microseconds. The cast comes before the product to keep it out of int range.
pa_time_event* PulseConnection::TimerLocked(int ms, pa_time_event_cb_t callback, void* data) {
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, static_cast<pa_usec_t>(ms) * 1000);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    return api->time_new(api, &when, callback, data);
}

// Takes the pointer by reference so that the caller's field becomes null, which is what lets the
// Schedule methods arm a timer again.
void PulseConnection::CancelLocked(pa_time_event*& event) {
    if (event != nullptr) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(event);
        event = nullptr;
    }
}

void PulseConnection::ScheduleRetryLocked() {
    // At most one retry is pending; a later call keeps the timer already running, with the period
    // chosen for it.
    if (m_retry != nullptr) {
        return;
    }
    // While a lost server is ridden out it is looked for more often: a
    // failed attempt costs a refused connect, and every attempt saved is
    // time the recording waits.
    const int period = RidingOut() ? kRideOutRetryPeriodMs : kRetryPeriodMs;
    m_retry = TimerLocked(
        period,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* raw) {
            auto* self = static_cast<PulseConnection*>(raw);
            // Forgotten before the new attempt, since an attempt that fails at once must be able
            // to arm the next retry.
            self->CancelLocked(self->m_retry);
            self->NewContextLocked();
        },
        this);
}

void PulseConnection::GiveUpLocked() {
    // Must come before NewContextLocked, which clears m_alive and with it the sign that there was
    // a server to lose.
    if (m_alive) {
        LostLocked();
    }
    NewContextLocked();
    StayQuiet();
}

void PulseConnection::DevicesLostLocked() {
    if (m_alive && !RidingOut()) {
        LostLocked();
    }
}

void PulseConnection::DataArrivedLocked() {
    m_lastDataAt = Now();
    if (m_lostAt.load() != 0) {
        m_lostAt = 0;
    }
}

// With a loss at 2 s on the clock this holds until just before 12 s, or until DataArrivedLocked
// clears the mark.
bool PulseConnection::RidingOut() const {
    const auto lostAt = m_lostAt.load();
    return lostAt != 0 && Now() - lostAt < Ticks(kRideOutMs);
}

void PulseConnection::LostLocked() {
    m_lostAt = Now();  // a server that answered is gone: the bound counts from now
    ScheduleSettleLocked();
}

// The timer arms itself again after each round, about 20 rounds in a full ride-out, and stops at
// the first tick after it ends. While no connection is alive it keeps ticking but leaves the
// clients alone.
void PulseConnection::ScheduleSettleLocked() {
    if (m_settle != nullptr) {
        return;
    }
    m_settle = TimerLocked(
        kRetryPeriodMs,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* raw) {
            auto* self = static_cast<PulseConnection*>(raw);
            self->CancelLocked(self->m_settle);
            if (!self->RidingOut()) {
                return;
            }
            if (self->m_alive) {
                self->ReconnectClientsLocked();
            }
            self->ScheduleSettleLocked();
        },
        this);
}

// Walks the list itself, so a client must not register or unregister from within ReconnectLocked.
void PulseConnection::ReconnectClientsLocked() {
    for (Client* client : m_clients) {
        client->ReconnectLocked();
    }
}

void PulseConnection::StayQuiet() {
    m_quietUntil = Now() + Ticks(kQuietAfterFailureMs);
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
        self->ReconnectClientsLocked();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        if (self->m_alive) {
            // Recorded before the retry is armed, so that RidingOut() already holds and the first
            // retry comes after 100 ms instead of 500.
            self->LostLocked();
        }
        self->m_alive = false;
        self->ScheduleRetryLocked();
    }
    self->SignalLocked();
}

// Waiting releases the lock, so callbacks run meanwhile and m_context may be another one on
// return. Any signal can end a wait, hence the loop. Not for the main loop thread, which would be
// waiting for itself.
bool PulseConnection::WaitLocked(const std::function<bool()>& done, int timeoutMs) {
    struct Timer {
        pa_threaded_mainloop* loop;
        bool expired;
    } timer{m_loop, false};
    pa_time_event* event = TimerLocked(
        timeoutMs,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* raw) {
            auto* t = static_cast<Timer*>(raw);
            t->expired = true;
            pa_threaded_mainloop_signal(t->loop, 0);
        },
        &timer);
    while (!done() && !timer.expired) {
        pa_threaded_mainloop_wait(m_loop);
    }
    // The timer points at a local variable and must be gone before this returns.
    CancelLocked(event);
    // Asked once more, so a condition met just as the time ran out still counts.
    return done();
}

bool PulseConnection::FinishRequest(pa_operation* op, const bool& done) {
    // The wait also ends when the connection is lost, so `done` is tested again to tell an answer
    // from a loss. A null operation counts as unanswered.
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
    // Remembered because the retry timer may replace the context during the wait. The comparison
    // with m_context comes before the state is read, so a released context is never asked.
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
    // The attempt is made here instead; if it fails, OnContextState or NewContextLocked arms the
    // retry again. A context still connecting is kept and waited for.
    CancelLocked(m_retry);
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

// Takes over the caller's reference and the stream's state callback; OnReleasingState gives both
// up when the stream ends.
void PulseConnection::ReleaseWhenMadeLocked(pa_stream* stream, bool capture) {
    for (Releasing& slot : m_releasing) {
        if (slot.stream == nullptr) {
            slot = Releasing{stream, capture};
            pa_stream_set_state_callback(stream, &PulseConnection::OnReleasingState, this);
            return;
        }
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_unref(stream);  // none free: cannot happen with the watchdog's pace
}

// Streams of an earlier context do not count, so they cannot hold back a capture on the current
// one.
bool PulseConnection::CaptureReleasingLocked() const {
    return std::any_of(m_releasing.begin(), m_releasing.end(), [this](const Releasing& slot) {
        return slot.stream != nullptr && slot.capture &&
               pa_stream_get_context(slot.stream) == m_context;
    });
}

void PulseConnection::OnReleasingState(pa_stream* stream, void* raw) {
    auto* self = static_cast<PulseConnection*>(raw);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        pa_stream_disconnect(stream);  // made at last: ended at once; it ends below
        return;
    }
    if (PA_STREAM_IS_GOOD(state)) {
        return;
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    // The slot is emptied before the clients run, or CaptureReleasingLocked would still hold their
    // capture back.
    for (Releasing& slot : self->m_releasing) {
        if (slot.stream == stream) {
            slot = Releasing{};
        }
    }
    pa_stream_unref(stream);
    // Gone from the server: what was held back for it may be asked for now
    // (not while the connection itself is being dropped).
    if (self->m_alive) {
        self->ReconnectClientsLocked();
    }
    self->SignalLocked();
}

// Does not call the client: its ReconnectLocked first runs at the next connection, settle round or
// finished release.
void PulseConnection::RegisterLocked(Client* client) {
    m_clients.push_back(client);
}

void PulseConnection::UnregisterLocked(Client* client) {
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
}
