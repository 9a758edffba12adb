// WaveOutDevice — one open wave output: the headers written to it, played in
// order, each `dwLoops` times when flagged WHDR_BEGINLOOP | WHDR_ENDLOOP (else
// once), reading the buffer's memory as it plays, so a caller that rewrites
// the buffer is heard without another call. A header whose loops are played
// is marked done. Read runs on the backend's thread and allocates nothing;
// Reset returns every header, and once it has returned no read touches them.
// All but Read: user-interface thread.
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "platform/winmm/AudioBackend.h"

class WaveOutDevice : public PlaybackSource {
  public:
    static constexpr std::size_t kQueueCapacity = 16;

    explicit WaveOutDevice(const WAVEFORMATEX& format);
    ~WaveOutDevice();

    MMRESULT Open(AudioBackend& backend);
    MMRESULT Write(WAVEHDR* header);
    MMRESULT Reset();
    MMRESULT Close();
    bool HasQueued();

    void Read(char* bytes, std::size_t count) override;

  private:
    void Finish(WAVEHDR* header);  // with m_mutex held

    const WAVEFORMATEX m_format;
    const char m_silence;
    std::unique_ptr<AudioStream> m_stream;
    bool m_started = false;

    std::mutex m_mutex;
    std::array<WAVEHDR*, kQueueCapacity> m_queue{};
    std::size_t m_head = 0;
    std::size_t m_count = 0;
    std::size_t m_position = 0;  // in the front header
    DWORD m_loopsLeft = 0;       // of the front header
};
