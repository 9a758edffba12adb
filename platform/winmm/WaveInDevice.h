// WaveInDevice — one open wave input: the queue of buffers handed to it, the
// capture stream that fills them, and the window it reports to.
//
// The stream delivers bytes on the backend's thread; Deliver copies them into
// the oldest queued buffer, and a full buffer is marked done (WHDR_DONE set,
// WHDR_INQUEUE cleared, dwBytesRecorded = its length) and reported by posting
// MM_WIM_DATA. Bytes that arrive while no buffer is queued are dropped. Reset
// stops the stream first, then returns every queued buffer (the one being
// filled with the bytes it has) with its message; Close refuses while buffers
// are queued. The queue has fixed capacity and Deliver allocates nothing; its
// lock is held only while bytes are copied. All but Deliver: user-interface
// thread.
#pragma once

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

  private:
    void ReturnFront();  // with m_mutex held

    const HWAVEIN m_handle;
    const HWND m_notify;
};
