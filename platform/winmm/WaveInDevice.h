// WaveInDevice — one open wave input: the queue of buffers handed to it, the
// capture stream that fills them, and the window it reports to.
//
// The stream delivers bytes on the backend's thread; Deliver copies them into
// the oldest queued buffer, and a full buffer is marked done (WHDR_DONE set,
// WHDR_INQUEUE cleared, dwBytesRecorded = its length) and reported by posting
// MM_WIM_DATA. Reset stops the stream first, then returns every queued buffer
// (the one being filled with the bytes it has) with its message; Close
// refuses while buffers are queued.
//
// Latency stays bounded when the user interface falls behind: the device
// drops the oldest audio instead of letting it wait.
//   - A buffer that fills while the message of the one before is still
//     unread takes that one back (its message withdrawn, its audio dropped)
//     and fills it again, so at most one full buffer waits, the newest.
//   - A buffer queued again takes back a full buffer whose message has
//     waited unread for longer than a buffer lasts, and fills it after the
//     new one: the next frame then shows fresh audio, not stale.
//   - Audio that arrives while no buffer is queued is dropped.
//   - A buffer queued again withdraws any unread message that still names
//     it: the caller has handed it back, and the device is about to write it.
// A buffer is taken back only by withdrawing its message under the message
// queue's lock, so the user interface never reads a buffer a device thread
// is writing. DroppedBytes counts all the device dropped.
//
// The queue has fixed capacity and Deliver allocates nothing; the device's
// lock and the message queue's are held only while bytes are copied. All
// but Deliver and DroppedBytes: user-interface thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/winmm/WaveDevice.h"

class WaveInDevice : public WaveDevice, public CaptureSink {
  public:
    static constexpr std::size_t kQueueCapacity = 32;

    WaveInDevice(HWAVEIN handle, HWND notify, const WAVEFORMATEX& format);
    ~WaveInDevice() override;

    MMRESULT Open(AudioBackend& backend) override;
    MMRESULT AddBuffer(WAVEHDR* header);
    MMRESULT Start();
    MMRESULT Reset();

    void Deliver(const char* bytes, std::size_t count) override;

    // Bytes of audio dropped since the device was opened. Any thread.
    std::uint64_t DroppedBytes() const { return m_dropped.load(std::memory_order_relaxed); }
    // When the last full buffer was reported (its newest audio had just
    // arrived); the epoch before any. For measurements; any thread.
    std::chrono::steady_clock::time_point LastReported();

  private:
    // With m_mutex held: marks the oldest queued buffer done and posts it.
    void ReturnFront();
    // With m_mutex held: the buffer just filled is returned; an older one
    // whose message is unread is taken back first.
    void ReturnFilled();
    // With m_mutex held: withdraws the unread notice of `header`; false when
    // the user interface has taken it already.
    bool Withdraw(WAVEHDR* header);
    // With m_mutex held: a buffer taken back drops its audio and is queued
    // again, at the end.
    void Refill(WAVEHDR* header);
    MSG Notice(WAVEHDR* header) const;
    // How long `bytes` of audio last in the opened format.
    std::chrono::microseconds Lasts(std::size_t bytes) const;

    const HWAVEIN m_handle;
    const HWND m_notify;
    WAVEHDR* m_lastPosted = nullptr;                       // guarded by m_mutex
    std::chrono::steady_clock::time_point m_lastPostedAt;  // guarded by m_mutex
    std::atomic<std::uint64_t> m_dropped{0};
};
