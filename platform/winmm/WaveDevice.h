// WaveDevice — what an open wave input and an open wave output share: the
// backend stream that moves their samples, the queue of headers handed to
// them, and the lock that guards that queue between the user-interface
// thread and the backend's thread.
//
// Close refuses while headers are queued (WAVERR_STILLPLAYING); otherwise it
// stops the stream and releases it. Destruction does the same whatever is
// queued: stop, then release, so no backend thread runs into a freed queue.
// The lock is held only while headers or bytes are moved, never while the
// stream is started or stopped. User-interface thread, except what the
// derived device runs on the backend's thread.
#pragma once

#include <memory>
#include <mutex>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/HeaderQueue.h"

class WaveDevice {
  public:
    WaveDevice(const WAVEFORMATEX& format, std::size_t queueCapacity);
    virtual ~WaveDevice();
    WaveDevice(const WaveDevice&) = delete;
    WaveDevice& operator=(const WaveDevice&) = delete;

    // Opens the stream on `backend`; the stream starts stopped.
    virtual MMRESULT Open(AudioBackend& backend) = 0;
    MMRESULT Close();
    bool HasQueued();

  protected:
    // Stops and releases the stream, if any.
    void ReleaseStream();

    const WAVEFORMATEX m_format;
    std::unique_ptr<AudioStream> m_stream;
    std::mutex m_mutex;  // guards m_queue and what the derived device adds
    HeaderQueue m_queue;
};
