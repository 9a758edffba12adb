#include "platform/winmm/WaveInDevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/base/MessageQueue.h"

WaveInDevice::WaveInDevice(HWAVEIN handle, HWND notify, const WAVEFORMATEX& format)
    : WaveDevice(format, kQueueCapacity), m_handle(handle), m_notify(notify) {}

std::chrono::microseconds WaveInDevice::Lasts(std::size_t bytes) const {
    const auto perSecond = std::max<std::uint64_t>(m_format.nAvgBytesPerSec, 1);
    return std::chrono::microseconds(bytes * 1000000ull / perSecond);
}

// Stop, then release: the stream is gone before the queue it fills.
WaveInDevice::~WaveInDevice() {
    ReleaseStream();
}

MMRESULT WaveInDevice::Open(AudioBackend& backend) {
    return backend.OpenCapture(m_format, this, m_stream);
}

MSG WaveInDevice::Notice(WAVEHDR* header) const {
    MSG msg;
    msg.hwnd = m_notify;
    msg.message = MM_WIM_DATA;
    msg.wParam = reinterpret_cast<WPARAM>(m_handle);
    msg.lParam = reinterpret_cast<LPARAM>(header);
    return msg;
}

MMRESULT WaveInDevice::AddBuffer(WAVEHDR* header) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_queue.Count() == kQueueCapacity) {
        return MMSYSERR_NOMEM;
    }
    // An unread notice of this buffer, from this device or one closed since,
    // is stale now that the caller hands the buffer back to be written.
    const auto named = reinterpret_cast<LPARAM>(header);
    MessageQueue::Instance().Withdraw(
        [named](const MSG& msg) { return msg.message == MM_WIM_DATA && msg.lParam == named; });
    if (m_lastPosted == header) {
        m_lastPosted = nullptr;
    }
    header->dwBytesRecorded = 0;
    m_queue.Push(header);
    // A full buffer whose notice has waited unread for longer than a buffer
    // lasts holds audio older than what this one will hold when it is full:
    // take it back behind this one, so that the next frame shows fresh audio.
    WAVEHDR* waiting = m_lastPosted;
    if (waiting != nullptr &&
        std::chrono::steady_clock::now() - m_lastPostedAt > Lasts(waiting->dwBytesRecorded) &&
        Withdraw(waiting)) {
        m_lastPosted = nullptr;
        Refill(waiting);
    }
    return MMSYSERR_NOERROR;
}

bool WaveInDevice::Withdraw(WAVEHDR* header) {
    const MSG unread = Notice(header);
    return MessageQueue::Instance().Withdraw([&unread](const MSG& msg) {
        return msg.hwnd == unread.hwnd && msg.message == unread.message &&
               msg.wParam == unread.wParam && msg.lParam == unread.lParam;
    }) > 0;
}

std::chrono::steady_clock::time_point WaveInDevice::LastReported() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPostedAt;
}

MMRESULT WaveInDevice::Start() {
    return m_stream->Start();
}

void WaveInDevice::ReturnFront() {
    WAVEHDR* header = m_queue.PopDone();
    MessageQueue::Instance().Post(Notice(header));
    m_lastPosted = header;
    m_lastPostedAt = std::chrono::steady_clock::now();
}

void WaveInDevice::ReturnFilled() {
    WAVEHDR* older = m_lastPosted;
    const bool takenBack = older != nullptr && Withdraw(older);
    ReturnFront();
    if (takenBack) {
        Refill(older);
    }
}

void WaveInDevice::Refill(WAVEHDR* header) {
    m_dropped += header->dwBytesRecorded;
    header->dwBytesRecorded = 0;
    m_queue.Push(header);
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
            ReturnFilled();
        }
    }
    m_dropped += count;  // nothing queued to fill
}

MMRESULT WaveInDevice::Reset() {
    const MMRESULT stopped = m_stream->Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_queue.Empty()) {
        ReturnFront();
    }
    m_lastPosted = nullptr;
    return stopped == MMSYSERR_NODRIVER ? MMSYSERR_NOERROR : stopped;
}
