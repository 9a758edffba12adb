// RecentSound — the last kSeconds of what was recorded, oldest first, for
// the save command's sound: each capture buffer is appended as it is drawn,
// so the kept sound ends with the buffer on the screen.
//
// Its memory (kSeconds of 16-bit samples at 44100 Hz, 2.6 MB) is taken at
// the first buffer appended: a session that never records costs nothing.
// User-interface thread only (buffers are appended where they are drawn).
#pragma once

#include <cstddef>
#include <vector>

class RecentSound {
  public:
    static constexpr int kSeconds = 30;
    static constexpr int kRate = 44100;
    static constexpr std::size_t kCapacity = static_cast<std::size_t>(kSeconds) * kRate;

    void Append(const short* samples, int count);
    // What is kept, oldest first: at most kCapacity samples.
    std::vector<short> Samples() const;
    std::size_t Size() const { return m_full ? m_ring.size() : m_next; }
    // Whether memory was taken (for the tests).
    bool Allocated() const { return !m_ring.empty(); }

  private:
    std::vector<short> m_ring;
    std::size_t m_next = 0;  // where the next sample goes
    bool m_full = false;
};
