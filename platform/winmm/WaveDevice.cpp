/*
 * Handles the end of a wave stream: closing checks the queue under the lock, then stops and frees
 * the stream with the lock released.
 */
#include "platform/winmm/WaveDevice.h"

WaveDevice::WaveDevice(const WAVEFORMATEX& format, std::size_t queueCapacity)
    : m_format(format), m_queue(queueCapacity) {}

WaveDevice::~WaveDevice() {
    // Finds nothing left when a derived destructor has released it.
    ReleaseStream();
}

void WaveDevice::ReleaseStream() {
    if (m_stream) {
        m_stream->Stop();
        m_stream.reset();
    }
}

bool WaveDevice::HasQueued() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_queue.Empty();
}

MMRESULT WaveDevice::Close() {
    if (HasQueued()) {
        return WAVERR_STILLPLAYING;
    }
    ReleaseStream();
    return MMSYSERR_NOERROR;
}
