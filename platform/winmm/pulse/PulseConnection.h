// PulseConnection — Tonescribe's connection to a PulseAudio server (PipeWire's
// pipewire-pulse included): libpulse's threaded main loop, the context, the
// search for a server that went away, bounded waits for requests, and the
// streams that are made again on every new connection.
//
// The client is named "Tonescribe" (application id org.tonescribe.Tonescribe)
// and never spawns a server. When the connection fails (the server was
// stopped, restarted, or crashed) Alive() turns false and the main loop
// thread tries a new connection every kRetryPeriodMs. A call that needs the
// server while it is gone (Available) tries once itself, waiting at most
// kReconnectWaitMs; when that fails, the calls of the next
// kQuietAfterFailureMs fail at once, so one burst of calls (a Play press)
// never stalls for long. A server that stops answering is treated the same
// way: a request that times out (kRequestTimeoutMs) drops the connection. On
// every new connection each registered stream's ReconnectLocked runs, so
// that a tone that was playing plays on and a running capture delivers again.
//
// A restart is ridden out. For kRideOutMs after a server Tonescribe was
// connected to went away (stopped, crashed, restarted, or given up as frozen)
// RidingOut() is true and the server is looked for every
// kRideOutRetryPeriodMs: the backend then behaves like a sound card that is
// briefly silent, and a stream that cannot be made yet (no server, or one
// that has not made its devices: PipeWire answers a moment before its
// session manager has) is tried again every kRetryPeriodMs until it is made
// or the bound has passed. A server that was never there is not ridden out.
//
// Threads: the main loop thread runs libpulse's callbacks and the
// reconnection, holding the loop's lock (PulseLoopLock over Loop()). The
// methods named ...Locked are called with that lock held, from either
// thread; Connect, Available and destruction on the user-interface thread,
// without it. No call blocks the user-interface thread for more than half a
// second. Every registered stream must unregister before destruction.
#pragma once

#include <pulse/mainloop-api.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

class PulseConnection {
  public:
    static constexpr int kRequestTimeoutMs = 400;
    static constexpr int kReconnectWaitMs = 350;
    static constexpr int kQuietAfterFailureMs = 1000;
    static constexpr int kRetryPeriodMs = 500;
    // How long a lost server is waited for: a PipeWire restart with its
    // session manager takes 1-3 s here, a suspend and resume or a session
    // manager restarted by systemd a few seconds; beyond 10 s a teacher is
    // better told than kept waiting.
    static constexpr int kRideOutMs = 10000;
    static constexpr int kRideOutRetryPeriodMs = 100;

    // What is made again on a new connection: a stream of the backend.
    class Client {
      public:
        // A new connection is ready, or (while riding out) a stream that
        // could not be made is due to be tried again (main loop thread, lock
        // held). A client with nothing to do returns at once.
        virtual void ReconnectLocked() = 0;

      protected:
        ~Client() = default;
    };

    PulseConnection() = default;
    // Stops the retries and drops the connection, stops the thread, then
    // releases the loop.
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // The first connection: to the server within `timeoutMs`; on failure
    // `why` says why (and the connection keeps looking for a server).
    bool Connect(int timeoutMs, std::string& why);
    bool Alive() const { return m_alive; }
    // True when a server answers now; looks for a gone one first (see above).
    bool Available();
    // How many connections have been made, the first one included.
    int Connections() const { return m_generation.load(); }
    // Within kRideOutMs of losing a server this client was connected to.
    // Any thread.
    bool RidingOut() const;

    // The loop whose lock guards everything below; null before Connect.
    pa_threaded_mainloop* Loop() const { return m_loop; }
    // The current context (lock held); valid while Alive().
    pa_context* ContextLocked() const { return m_context; }
    // Waits until `done` or `timeoutMs`; true when `done`.
    bool WaitLocked(const std::function<bool()>& done, int timeoutMs);
    // Waits for a request's callback to set `done`, bounded; then makes sure
    // the callback cannot run any more. True when it answered; a request
    // that does not answer gives the connection up.
    bool FinishRequest(pa_operation* op, const bool& done);
    // The server is connected but does not answer: drop the connection as if
    // it had gone, and keep the next calls from waiting again.
    void GiveUpLocked();
    // The server answers, but the devices this client used have gone from
    // it, or give nothing (PipeWire's session manager restarted, which makes
    // and drives them): ridden out as a lost server, so that what cannot be
    // made yet is made once they are back (a ride-out under way keeps its
    // start).
    void DevicesLostLocked();
    // A record stream of this connection has data: whatever was ridden out
    // is back, and a later loss has a bound of its own. Main loop thread,
    // lock held; cheap (every fragment).
    void DataArrivedLocked();
    // steady_clock ticks of the last DataArrivedLocked; 0: none yet. Any
    // thread.
    std::chrono::steady_clock::rep LastDataAt() const { return m_lastDataAt.load(); }
    // Wakes whoever waits in WaitLocked (main loop thread).
    void SignalLocked();

    void RegisterLocked(Client* client);
    void UnregisterLocked(Client* client);

    // A stream the server is still making cannot be disconnected
    // (pa_stream_disconnect refuses one that is not ready): left so, it would
    // be made all the same and record for ever, ours but unseen, and a
    // stream asked for again and again would pile up on the server. Handed
    // here with the caller's reference, it is disconnected as soon as it is
    // made, and its end makes the clients try again what they held back.
    // `capture`: a record stream.
    void ReleaseWhenMadeLocked(pa_stream* stream, bool capture);
    // Whether a record stream of the current connection is still being
    // released: no other is asked for until it has gone, so that the server
    // holds at most one of ours.
    bool CaptureReleasingLocked() const;

  private:
    void NewContextLocked();
    void DropContextLocked();
    // A timer on the loop that calls `callback` with `data` in `ms`.
    pa_time_event* TimerLocked(int ms, pa_time_event_cb_t callback, void* data);
    // Frees a pending timer and forgets it; nothing when there is none.
    void CancelLocked(pa_time_event*& event);
    void ScheduleRetryLocked();
    // The calls of the next kQuietAfterFailureMs fail at once.
    void StayQuiet();
    // A server that answered was lost: the ride-out starts (again).
    void LostLocked();
    // While riding out, the clients are asked every kRetryPeriodMs to make
    // what they could not.
    void ScheduleSettleLocked();
    void ReconnectClientsLocked();
    static void OnContextState(pa_context* context, void* self);
    static void OnReleasingState(pa_stream* stream, void* self);

    struct Releasing {
        pa_stream* stream = nullptr;
        bool capture = false;
    };

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;    // the current connection, if any
    pa_time_event* m_retry = nullptr;   // the next attempt, if one is due
    pa_time_event* m_settle = nullptr;  // the next retry of the clients, if riding out
    std::vector<Client*> m_clients;     // remade on a new connection
    // Streams waiting to be released: a fixed few, since the main loop
    // thread allocates nothing (a watchdog's restarts leave one at a time).
    std::array<Releasing, 8> m_releasing{};
    std::atomic<bool> m_alive{false};
    std::atomic<int> m_generation{0};  // connections made so far
    // steady_clock time of the loss being ridden out; 0: none.
    std::atomic<std::chrono::steady_clock::rep> m_lostAt{0};
    // Set on the user-interface thread, and by GiveUpLocked on either.
    std::atomic<std::chrono::steady_clock::rep> m_quietUntil{0};
    std::atomic<std::chrono::steady_clock::rep> m_lastDataAt{0};
};
