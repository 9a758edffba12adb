/*
 * Passes messages between threads through a fixed ring: posting fills it under the mutex, then
 * raises the wake signal once the lock is released, and popping empties it oldest first.
 */
#include "platform/base/MessageQueue.h"

#include <chrono>

MessageQueue& MessageQueue::Instance() {
    static MessageQueue queue;
    return queue;
}

bool MessageQueue::Post(const MSG& msg) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count == kCapacity) {
            return false;
        }
        // The first free slot, wrapping at the end: head 1022 with 3 waiting gives 1025 % 1024 =
        // 1.
        m_ring[(m_head + m_count) % kCapacity] = msg;
        ++m_count;
    }
    m_wake.Signal();
    return true;
}

bool MessageQueue::TryPop(MSG& msg) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_count == 0) {
        return false;
    }
    msg = m_ring[m_head];
    m_head = (m_head + 1) % kCapacity;
    --m_count;
    return true;
}

bool MessageQueue::WaitPop(MSG& msg, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (TryPop(msg)) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (m_wake.Wait(static_cast<int>(left.count()))) {
            // Cleared before the next TryPop, so a message posted in between is still found.
            // TryPop leaves the signal set, so a wake may find the ring empty and the loop waits
            // again.
            ClearWake();
        }
    }
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return MessageQueue::Instance().Post(msg) ? TRUE : FALSE;
}
