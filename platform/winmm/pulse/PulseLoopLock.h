// PulseLoopLock — holds a libpulse threaded main loop's lock for a scope.
// Callbacks run under that lock, so while it is held none of them runs.
#pragma once

#include <pulse/thread-mainloop.h>

class PulseLoopLock {
  public:
    explicit PulseLoopLock(pa_threaded_mainloop* loop) : m_loop(loop) {
        pa_threaded_mainloop_lock(loop);
    }
    ~PulseLoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    PulseLoopLock(const PulseLoopLock&) = delete;
    PulseLoopLock& operator=(const PulseLoopLock&) = delete;

  private:
    pa_threaded_mainloop* m_loop;
};
