// AudioSystem — chooses the sound backend once, at the first sound call, and
// keeps the open devices by handle.
//
// TONESCRIBE_AUDIO=pulse or =virtual forces a backend. Otherwise PulseAudio is
// used when a server answers within half a second (PipeWire's included), else
// the virtual sound card, with one line on stderr saying why. Forcing pulse
// without a server gives a backend whose devices fail with MMSYSERR_NODRIVER.
// Tests install their own backend (a scripted virtual card) with Use().
// User-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/winmm/AudioBackend.h"

class WaveInDevice;
class WaveOutDevice;

class AudioSystem {
  public:
    static AudioSystem& Instance();

    AudioBackend& Backend();
    // Replaces the backend; every device must be closed. Null: choose again.
    void Use(std::unique_ptr<AudioBackend> backend);
    // Why the backend was chosen, for the log line and tests.
    const std::string& Reason() const { return m_reason; }

    HWAVEIN AddWaveIn(std::unique_ptr<WaveInDevice> device);
    WaveInDevice* WaveIn(HWAVEIN handle);
    std::unique_ptr<WaveInDevice> RemoveWaveIn(HWAVEIN handle);
    HWAVEOUT AddWaveOut(std::unique_ptr<WaveOutDevice> device);
    WaveOutDevice* WaveOut(HWAVEOUT handle);
    std::unique_ptr<WaveOutDevice> RemoveWaveOut(HWAVEOUT handle);
    HMIXER AddMixer();
    bool IsMixer(HMIXER handle);
    bool RemoveMixer(HMIXER handle);
    // The handle the next AddWaveIn will return (devices know their handle).
    HWAVEIN NextWaveInHandle() const;

    int OpenDeviceCount() const;

  private:
    AudioSystem();
    ~AudioSystem();
    void Choose();

    std::unique_ptr<AudioBackend> m_backend;
    std::string m_reason;
    std::uintptr_t m_nextHandle = 0x100;
    std::map<HWAVEIN, std::unique_ptr<WaveInDevice>> m_waveIns;
    std::map<HWAVEOUT, std::unique_ptr<WaveOutDevice>> m_waveOuts;
    std::map<HMIXER, bool> m_mixers;
};
