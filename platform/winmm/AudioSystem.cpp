#include "platform/winmm/AudioSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/winmm/WaveInDevice.h"
#include "platform/winmm/WaveOutDevice.h"
#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {
constexpr int kProbeTimeoutMs = 500;
}

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() = default;

// Devices go before the backend whose streams they hold.
AudioSystem::~AudioSystem() {
    m_waveIns.clear();
    m_waveOuts.clear();
    m_backend.reset();
}

void AudioSystem::Choose() {
    const char* forced = std::getenv("TONESCRIBE_AUDIO");
    if (forced != nullptr && std::strcmp(forced, "virtual") == 0) {
        m_backend = std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime);
        m_reason = "TONESCRIBE_AUDIO=virtual";
        return;
    }
    auto pulse = std::make_unique<PulseBackend>();
    std::string why;
    const bool connected = pulse->Connect(kProbeTimeoutMs, why);
    if (forced != nullptr && std::strcmp(forced, "pulse") == 0) {
        m_backend = std::move(pulse);
        m_reason = connected ? "TONESCRIBE_AUDIO=pulse" : "TONESCRIBE_AUDIO=pulse, but " + why;
        return;
    }
    if (connected) {
        m_backend = std::move(pulse);
        m_reason = "a PulseAudio server answered";
        return;
    }
    m_backend = std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime);
    m_reason = why;
    std::fprintf(stderr,
                 "Tonescribe: no sound server answered (%s); using the built-in virtual sound "
                 "card, which plays the tone generator back to the oscilloscope.\n",
                 why.c_str());
}

AudioBackend& AudioSystem::Backend() {
    if (!m_backend) {
        Choose();
    }
    return *m_backend;
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
    m_waveIns.clear();
    m_waveOuts.clear();
    m_mixers.clear();
    m_backend = std::move(backend);
    m_reason = m_backend ? "installed" : "";
}

HWAVEIN AudioSystem::NextWaveInHandle() const {
    return reinterpret_cast<HWAVEIN>(m_nextHandle + 1);
}

HWAVEIN AudioSystem::AddWaveIn(std::unique_ptr<WaveInDevice> device) {
    const auto handle = reinterpret_cast<HWAVEIN>(++m_nextHandle);
    m_waveIns[handle] = std::move(device);
    return handle;
}

WaveInDevice* AudioSystem::WaveIn(HWAVEIN handle) {
    const auto it = m_waveIns.find(handle);
    return it != m_waveIns.end() ? it->second.get() : nullptr;
}

std::unique_ptr<WaveInDevice> AudioSystem::RemoveWaveIn(HWAVEIN handle) {
    const auto it = m_waveIns.find(handle);
    if (it == m_waveIns.end()) {
        return nullptr;
    }
    auto device = std::move(it->second);
    m_waveIns.erase(it);
    return device;
}

HWAVEOUT AudioSystem::AddWaveOut(std::unique_ptr<WaveOutDevice> device) {
    const auto handle = reinterpret_cast<HWAVEOUT>(++m_nextHandle);
    m_waveOuts[handle] = std::move(device);
    return handle;
}

WaveOutDevice* AudioSystem::WaveOut(HWAVEOUT handle) {
    const auto it = m_waveOuts.find(handle);
    return it != m_waveOuts.end() ? it->second.get() : nullptr;
}

std::unique_ptr<WaveOutDevice> AudioSystem::RemoveWaveOut(HWAVEOUT handle) {
    const auto it = m_waveOuts.find(handle);
    if (it == m_waveOuts.end()) {
        return nullptr;
    }
    auto device = std::move(it->second);
    m_waveOuts.erase(it);
    return device;
}

HMIXER AudioSystem::AddMixer() {
    const auto handle = reinterpret_cast<HMIXER>(++m_nextHandle);
    m_mixers[handle] = true;
    return handle;
}

bool AudioSystem::IsMixer(HMIXER handle) {
    return m_mixers.count(handle) != 0;
}

bool AudioSystem::RemoveMixer(HMIXER handle) {
    return m_mixers.erase(handle) != 0;
}

int AudioSystem::OpenDeviceCount() const {
    return static_cast<int>(m_waveIns.size() + m_waveOuts.size() + m_mixers.size());
}
