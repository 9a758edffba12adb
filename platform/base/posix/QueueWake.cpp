/*
 * Wakes a waiting thread through an eventfd: Signal adds to its counter, which keeps it readable
 * until Clear.
 */
#include "platform/base/QueueWake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

QueueWake::QueueWake() : m_native(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

QueueWake::~QueueWake() {
    if (m_native >= 0) {
        close(static_cast<int>(m_native));
    }
}

void QueueWake::Signal() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(static_cast<int>(m_native), &one, sizeof one);
}

void QueueWake::Clear() {
    std::uint64_t value = 0;
    // One read takes the whole count and resets it, however many signals came; with none pending
    // it returns at once.
    [[maybe_unused]] const ssize_t got = read(static_cast<int>(m_native), &value, sizeof value);
}

bool QueueWake::Wait(int timeoutMs) {
    pollfd fd{static_cast<int>(m_native), POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0;
}
