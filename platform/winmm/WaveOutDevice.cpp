/*
 * Plays queued headers into a backend stream that pulls its bytes. Write queues a header and
 * starts the stream if it is stopped, Read drains the queue on the backend's thread, and Reset
 * stops the stream and returns what is left. The position and loop count describe the front header
 * only, so they are set anew whenever another header becomes the front.
 */
#include "platform/winmm/WaveOutDevice.h"

#include <atomic>
#include <cstdint>
#include <cstring>

// 8-bit PCM is unsigned, so its silence is the midpoint 0x80; signed samples rest at 0.
WaveOutDevice::WaveOutDevice(const WAVEFORMATEX& format)
    : WaveDevice(format, kQueueCapacity),
      m_silence(format.wBitsPerSample == 8 ? static_cast<char>(0x80) : 0),
      m_sixteenBit(format.wBitsPerSample == 16) {}

// Stop, then release: the stream is gone before the queue it reads.
WaveOutDevice::~WaveOutDevice() {
    ReleaseStream();
}

MMRESULT WaveOutDevice::Open(AudioBackend& backend) {
    return backend.OpenPlayback(m_format, this, m_stream);
}

namespace {
// Both flags must be on this one header. A loop count of 0 becomes 1, which keeps the decrement in
// Read from wrapping around.
DWORD LoopsOf(const WAVEHDR* header) {
    const bool looped =
        (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) == (WHDR_BEGINLOOP | WHDR_ENDLOOP);
    return looped && header->dwLoops > 0 ? header->dwLoops : 1;
}
}  // namespace

MMRESULT WaveOutDevice::Write(WAVEHDR* header) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken before the push: only a header that becomes the front may reset the play state, or
        // one still playing would jump back to its start.
        const bool first = m_queue.Empty();
        if (!m_queue.Push(header)) {
            return MMSYSERR_NOMEM;
        }
        if (first) {
            m_position = 0;
            m_loopsLeft = LoopsOf(header);
        }
    }
    // Outside the lock, which Read takes too. If the start fails, Reset returns every queued
    // header, this one included.
    if (!m_started) {
        const MMRESULT started = m_stream->Start();
        if (started != MMSYSERR_NOERROR) {
            Reset();
            return started;
        }
        m_started = true;
    }
    return MMSYSERR_NOERROR;
}

void WaveOutDevice::Read(char* bytes, std::size_t count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    while (count > 0) {
        if (m_queue.Empty()) {
            // An empty queue does not stop the stream: it plays silence, and the next Write is
            // picked up without another start.
            std::memset(bytes, m_silence, count);
            return;
        }
        WAVEHDR* header = m_queue.Front();
        const std::size_t length = header->dwBufferLength;
        // The owner may rewrite the buffer while it plays: read each sample
        // (or byte) once, as a relaxed atomic load, so the race is a defined
        // one.
        const bool wholeSamples =
            m_sixteenBit &&
            reinterpret_cast<std::uintptr_t>(header->lpData) % alignof(std::int16_t) == 0;
        // Whole samples first, single bytes for the rest: a 5-byte buffer gives two samples here
        // and its last byte in the loop below.
        while (wholeSamples && count >= 2 && m_position % 2 == 0 && m_position + 2 <= length) {
            auto* sample = reinterpret_cast<std::int16_t*>(header->lpData + m_position);
            const std::int16_t v =
                std::atomic_ref<std::int16_t>(*sample).load(std::memory_order_relaxed);
            std::memcpy(bytes, &v, sizeof v);
            bytes += 2;
            count -= 2;
            m_position += 2;
        }
        while (count > 0 && m_position < length) {
            *bytes++ =
                std::atomic_ref<char>(header->lpData[m_position++]).load(std::memory_order_relaxed);
            --count;
        }
        // Reached once per pass: with 3 loops the count goes 2, 1, 0, and only then is the header
        // returned and the next one's count loaded.
        if (m_position == length) {
            m_position = 0;
            if (--m_loopsLeft == 0) {
                m_queue.PopDone();
                if (!m_queue.Empty()) {
                    m_loopsLeft = LoopsOf(m_queue.Front());
                }
            }
        }
    }
}

MMRESULT WaveOutDevice::Reset() {
    // The stream stops before the lock is taken and the headers are returned; clearing the flag
    // makes the next Write start it again.
    if (m_started) {
        m_stream->Stop();
        m_started = false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_queue.Empty()) {
        m_queue.PopDone();
    }
    m_position = 0;
    return MMSYSERR_NOERROR;
}
