// WaveOutDevice — one open wave output: the headers written to it, played in
// order, each `dwLoops` times when flagged WHDR_BEGINLOOP | WHDR_ENDLOOP (else
// once), reading the buffer's memory as it plays, so a caller that rewrites
// the buffer is heard without another call. A header whose loops are played
// is marked done. A caller rewriting a 16-bit buffer while it plays, each
// sample stored as one atomic 16-bit store, is read a whole sample at a time
// (where the buffer is aligned for it): a sample is heard old or new, never
// half of each. Read runs on the backend's thread and allocates nothing;
// Reset returns every header, and once it has returned no read touches them.
// All but Read: user-interface thread.
#pragma once

#include "platform/winmm/WaveDevice.h"

class WaveOutDevice : public WaveDevice, public PlaybackSource {
  public:
    static constexpr std::size_t kQueueCapacity = 16;

    explicit WaveOutDevice(const WAVEFORMATEX& format);
    ~WaveOutDevice() override;

    MMRESULT Open(AudioBackend& backend) override;
    MMRESULT Write(WAVEHDR* header);
    MMRESULT Reset();

    void Read(char* bytes, std::size_t count) override;

  private:
    const char m_silence;
    const bool m_sixteenBit;
    bool m_started = false;
    std::size_t m_position = 0;  // in the front header; guarded by m_mutex
    DWORD m_loopsLeft = 0;       // of the front header; guarded by m_mutex
};
