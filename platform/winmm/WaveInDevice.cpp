#include "platform/winmm/WaveInDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/base/MessageQueue.h"

WaveInDevice::WaveInDevice(HWAVEIN handle, HWND notify, const WAVEFORMATEX& format)
    : m_handle(handle), m_notify(notify), m_format(format) {}

// Stop, then release: the stream is gone before the queue it fills.
WaveInDevice::~WaveInDevice() {
    if (m_stream) {
        m_stream->Stop();
        m_stream.reset();
    }
}

MMRESULT WaveInDevice::Open(AudioBackend& backend) {
    return backend.OpenCapture(m_format, this, m_stream);
}

MMRESULT WaveInDevice::AddBuffer(WAVEHDR* header) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_count == kQueueCapacity) {
        return MMSYSERR_NOMEM;
    }
    header->dwBytesRecorded = 0;
    header->dwFlags = (header->dwFlags | WHDR_INQUEUE) & ~WHDR_DONE;
    m_queue[(m_head + m_count) % kQueueCapacity] = header;
    ++m_count;
    return MMSYSERR_NOERROR;
}

MMRESULT WaveInDevice::Start() {
    return m_stream->Start();
}

void WaveInDevice::ReturnFront() {
    WAVEHDR* header = m_queue[m_head];
    m_head = (m_head + 1) % kQueueCapacity;
    --m_count;
    header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    PostMessage(m_notify, MM_WIM_DATA, reinterpret_cast<WPARAM>(m_handle),
                reinterpret_cast<LPARAM>(header));
}

void WaveInDevice::Deliver(const char* bytes, std::size_t count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    while (count > 0 && m_count > 0) {
        WAVEHDR* header = m_queue[m_head];
        const std::size_t room = header->dwBufferLength - header->dwBytesRecorded;
        const std::size_t take = std::min(room, count);
        std::memcpy(header->lpData + header->dwBytesRecorded, bytes, take);
        header->dwBytesRecorded += static_cast<DWORD>(take);
        bytes += take;
        count -= take;
        if (header->dwBytesRecorded == header->dwBufferLength) {
            ReturnFront();
        }
    }
}

MMRESULT WaveInDevice::Reset() {
    const MMRESULT stopped = m_stream->Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    while (m_count > 0) {
        ReturnFront();
    }
    return stopped == MMSYSERR_NODRIVER ? MMSYSERR_NOERROR : stopped;
}

bool WaveInDevice::HasQueued() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count > 0;
}

MMRESULT WaveInDevice::Close() {
    if (HasQueued()) {
        return WAVERR_STILLPLAYING;
    }
    m_stream->Stop();
    m_stream.reset();
    return MMSYSERR_NOERROR;
}
