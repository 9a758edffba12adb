/*
 * Runs the step callback on a thread of its own between Start and Stop; whether that thread is
 * joinable, not the flag, decides if the clock counts as running.
 */
#include "platform/winmm/StepClock.h"

#include <chrono>

void StepClock::Start() {
    if (m_thread.joinable()) {
        return;
    }
    // Set before the thread exists, or Run could see false and end at once.
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void StepClock::Stop() {
    if (!m_thread.joinable()) {
        return;
    }
    m_running = false;
    m_thread.join();
}

void StepClock::Run() {
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    auto next = steady_clock::now();
    while (m_running) {
        m_step();
        // Counted from the last deadline, not from now: a step running from 20 to 27 ms is still
        // followed by one at 40.
        next += milliseconds(kStepMs);
        const auto now = steady_clock::now();
        if (now - next > milliseconds(10 * kStepMs)) {
            next = now;  // fell far behind (machine suspended): do not race to catch up
        }
        std::this_thread::sleep_until(next);
    }
}
