// RecentSound — at most the last kSeconds of what was recorded, oldest
// first, for the save command's sound: each capture buffer is appended as it
// is drawn, so the kept sound ends with the buffer on the screen. It holds a
// whole number of kBuffer-sample buffers (322 of 4096, 29.9 s), so that the
// saved file's buffers are the window's: tonescribe-analyse --render of its
// last buffer draws the picture that was on the screen.
//
// Its memory (2.6 MB of 16-bit samples at 44100 Hz) is taken at
// the first buffer appended: a session that never records costs nothing.
// User-interface thread only (buffers are appended where they are drawn).
#pragma once

#include <cstddef>
#include <vector>

class RecentSound {
  public:
    static constexpr int kSeconds = 30;
    static constexpr int kRate = 44100;
    static constexpr int kBuffer = 4096;
    static constexpr std::size_t kCapacity =
        static_cast<std::size_t>(kSeconds) * kRate / kBuffer * kBuffer;

    void Append(const short* samples, int count);
    // What is kept, oldest first: at most kCapacity samples.
    std::vector<short> Samples() const;
    // Forgets what is kept (a new take), keeping the memory.
    void Clear() {
        m_next = 0;
        m_full = false;
    }
    std::size_t Size() const { return m_full ? m_ring.size() : m_next; }
    // Whether memory was taken (for the tests).
    bool Allocated() const { return !m_ring.empty(); }

  private:
    std::vector<short> m_ring;
    std::size_t m_next = 0;  // where the next sample goes
    bool m_full = false;
};
