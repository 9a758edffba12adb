/*
 * Keeps borrowed header pointers in a ring whose free slot is computed from head and count, with
 * the flags changed at the same moment as the membership.
 */
#include "platform/winmm/HeaderQueue.h"

#include <algorithm>

HeaderQueue::HeaderQueue(std::size_t capacity)
    : m_capacity(std::clamp<std::size_t>(capacity, 1, kMaxCapacity)) {}

bool HeaderQueue::Push(WAVEHDR* header) {
    if (m_count == m_capacity) {
        return false;
    }
    header->dwFlags = (header->dwFlags | WHDR_INQUEUE) & ~WHDR_DONE;
    // With capacity 4, head 3 and count 2, slot (3 + 2) % 4 = 1.
    m_ring[(m_head + m_count) % m_capacity] = header;
    ++m_count;
    return true;
}

WAVEHDR* HeaderQueue::PopDone() {
    WAVEHDR* header = m_ring[m_head];
    m_head = (m_head + 1) % m_capacity;
    --m_count;
    header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    return header;
}
