// HeaderQueue — the buffers handed to one open device, oldest first, for
// both directions: wave input fills them in order, wave output plays them in
// order.
//
// A fixed ring of at most `capacity` headers (no allocation). Push marks a
// header queued (WHDR_INQUEUE set, WHDR_DONE cleared); PopDone marks the
// oldest one done (WHDR_DONE set, WHDR_INQUEUE cleared) and takes it out.
// The queue owns no header: each stays the caller's memory, lent to the
// device between Push and PopDone. Not locked: the device that owns the
// queue holds its own lock around every call, on whichever thread.
#pragma once

#include <array>
#include <cstddef>

#include "platform/winmm/MMTypes.h"

class HeaderQueue {
  public:
    static constexpr std::size_t kMaxCapacity = 32;

    // `capacity` is clamped to 1..kMaxCapacity.
    explicit HeaderQueue(std::size_t capacity);

    // False (nothing changed) when the queue is full.
    bool Push(WAVEHDR* header);
    // The oldest header; the queue must not be empty.
    WAVEHDR* Front() const { return m_ring[m_head]; }
    // Marks the oldest header done and returns it; the queue must not be empty.
    WAVEHDR* PopDone();

    std::size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }

  private:
    const std::size_t m_capacity;
    std::array<WAVEHDR*, kMaxCapacity> m_ring{};
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};
