#include "platform/winmm/WaveInDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/base/MessageQueue.h"

WaveInDevice::WaveInDevice(HWAVEIN handle, HWND notify, const WAVEFORMATEX& format)
    : WaveDevice(format, kQueueCapacity), m_handle(handle), m_notify(notify) {}

// Stop, then release: the stream is gone before the queue it fills.
WaveInDevice::~WaveInDevice() {
    ReleaseStream();
}

MMRESULT WaveInDevice::Open(AudioBackend& backend) {
    return backend.OpenCapture(m_format, this, m_stream);
}

MMRESULT WaveInDevice::AddBuffer(WAVEHDR* header) {
    std::lock_guard<std::mutex> lock(m_mutex);
    header->dwBytesRecorded = 0;
    return m_queue.Push(header) ? MMSYSERR_NOERROR : MMSYSERR_NOMEM;
}

MMRESULT WaveInDevice::Start() {
    return m_stream->Start();
}

void WaveInDevice::ReturnFront() {
    WAVEHDR* header = m_queue.PopDone();
    PostMessage(m_notify, MM_WIM_DATA, reinterpret_cast<WPARAM>(m_handle),
                reinterpret_cast<LPARAM>(header));
}

void WaveInDevice::Deliver(const char* bytes, std::size_t count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    while (count > 0 && !m_queue.Empty()) {
        WAVEHDR* header = m_queue.Front();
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
    while (!m_queue.Empty()) {
        ReturnFront();
    }
    return stopped == MMSYSERR_NODRIVER ? MMSYSERR_NOERROR : stopped;
}
