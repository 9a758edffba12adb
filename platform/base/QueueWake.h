// QueueWake — the signal that tells the user-interface thread's event loop
// that posted messages may be waiting: an eventfd on Linux, an event object
// on Windows. Signal never blocks, never allocates and may be called from any
// thread (a device thread posting a buffer); Clear and Wait belong to the
// thread that pops. Native() is what an event loop watches: the descriptor
// (readable while signalled) on Linux, the event's handle on Windows (set
// while signalled); valid for the object's life.
#pragma once

#include <cstdint>

class QueueWake {
  public:
    QueueWake();
    ~QueueWake();
    QueueWake(const QueueWake&) = delete;
    QueueWake& operator=(const QueueWake&) = delete;

    void Signal();
    // Re-arms it: no longer signalled until the next Signal.
    void Clear();
    // Waits up to `timeoutMs` for a signal; whether one came (left set).
    bool Wait(int timeoutMs);
    std::intptr_t Native() const { return m_native; }

  private:
    std::intptr_t m_native = -1;
};
