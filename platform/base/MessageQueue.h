// MessageQueue — the user-interface thread's queue of posted messages.
//
// Any thread may Post; only the user-interface thread pops. Posting copies
// the MSG into a fixed ring under a mutex that is held only for that copy
// (no allocation, no waiting on the user-interface thread) and signals its
// QueueWake, which the framework's pump watches from the Qt event loop; tests
// without an event loop can wait with WaitPop. A full ring refuses the post.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

#include "platform/base/AfxTypes.h"
#include "platform/base/QueueWake.h"

class MessageQueue {
  public:
    static constexpr size_t kCapacity = 1024;

    static MessageQueue& Instance();

    // Any thread. False when the queue is full; the message is then dropped.
    bool Post(const MSG& msg);

    // User-interface thread. The oldest message, if any.
    bool TryPop(MSG& msg);

    // User-interface thread, for code that runs no event loop: waits up to
    // `timeoutMs` for a message.
    bool WaitPop(MSG& msg, int timeoutMs);

    // Any thread. Takes back every waiting message for which `match(msg)` is
    // true, keeping the order of the others; returns how many. Allocates nothing.
    template <typename Match>
    int Withdraw(Match match) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_count; ++i) {
            const MSG& msg = m_ring[(m_head + i) % kCapacity];
            if (!match(msg)) {
                m_ring[(m_head + kept) % kCapacity] = msg;
                ++kept;
            }
        }
        const int withdrawn = static_cast<int>(m_count - kept);
        m_count = kept;
        return withdrawn;
    }

    // Signalled while messages may be waiting (what the event loop
    // watches); ClearWake re-arms it.
    const QueueWake& Wake() const { return m_wake; }
    void ClearWake() { m_wake.Clear(); }

    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

  private:
    MessageQueue() = default;
    ~MessageQueue() = default;

    std::mutex m_mutex;
    std::array<MSG, kCapacity> m_ring{};
    size_t m_head = 0;
    size_t m_count = 0;
    QueueWake m_wake;
};

// Posts a message to `hwnd`'s queue; any thread. FALSE when the queue is full.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
