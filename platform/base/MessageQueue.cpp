/*
 * Keeps posted messages in a ring and pairs it with a kernel counter that wakes a sleeping reader.
 * A post stores the message under the mutex, then raises the counter. The ring alone decides
 * whether a message exists; the counter is a hint, so a woken reader has to look at the ring
 * again.
 */
#include "platform/base/MessageQueue.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

MessageQueue& MessageQueue::Instance() {
    static MessageQueue queue;
    return queue;
}

MessageQueue::MessageQueue() : m_eventFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

MessageQueue::~MessageQueue() {
    if (m_eventFd >= 0) {
        close(m_eventFd);
    }
}

bool MessageQueue::Post(const MSG& msg) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count == kCapacity) {
            return false;
        }
        // With m_head 1022 and m_count 3 the free slot is 1025 % 1024 = 1.
        m_ring[(m_head + m_count) % kCapacity] = msg;
        ++m_count;
    }
    const std::uint64_t one = 1;
    // Signalled after the message is stored, so a reader woken by it finds the message in the
    // ring.
    [[maybe_unused]] const ssize_t written = write(m_eventFd, &one, sizeof one);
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
        // A timeout of 0 still gets one look at the ring before this gives up.
        if (left.count() <= 0) {
            return false;
        }
        pollfd fd{m_eventFd, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) > 0) {
            // Cleared before the ring is looked at again: a post arriving in between raises the
            // counter anew, so its wake is not lost.
            ClearWake();
        }
    }
}

void MessageQueue::ClearWake() {
    std::uint64_t value = 0;
    [[maybe_unused]] const ssize_t got = read(m_eventFd, &value, sizeof value);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return MessageQueue::Instance().Post(msg) ? TRUE : FALSE;
}
