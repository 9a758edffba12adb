// SystemMemory — whole pages of committed, zero-filled, readable and
// writable memory straight from the operating system (mmap on Linux,
// VirtualAlloc's own pages on Windows), for the layer's VirtualAlloc. Any
// thread; no state of its own.
#pragma once

#include <cstddef>

class SystemMemory {
  public:
    // At least `size` bytes (size > 0), page-aligned; null when the system
    // has none to give.
    static void* Commit(std::size_t size);
    // Gives back a block from Commit; false when the system refuses.
    static bool Release(void* block);
};
