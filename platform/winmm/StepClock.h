// StepClock — the thread that runs an in-process sound device at its real
// pace: it calls `step` every 20 ms (882 frames at 44100 Hz: few wake-ups,
// well inside a 4096-sample buffer), on a fixed schedule that makes up for a
// late step, and starts the schedule afresh after falling more than 200 ms
// behind (a suspended machine), rather than racing to catch up.
//
// The virtual sound card and a recording played through the window run on
// one each. `step` takes its owner's lock itself; Start and Stop are called
// without it (Stop joins the thread, whose step may be waiting for that
// lock). Start, Stop, Running: one thread (the user-interface thread);
// `step` runs on the clock's. Stop, then join, then the owner releases what
// the step reads: the destructor stops a running clock.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

class StepClock {
  public:
    static constexpr int kStepMs = 20;

    explicit StepClock(std::function<void()> step) : m_step(std::move(step)) {}
    ~StepClock() { Stop(); }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    void Start();
    void Stop();
    bool Running() const { return m_thread.joinable(); }

  private:
    void Run();

    const std::function<void()> m_step;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
