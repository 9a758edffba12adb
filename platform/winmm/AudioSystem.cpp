#include "platform/winmm/AudioSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/winmm/SystemBackend.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {
// How long start-up waits for a server that accepted the connection to
// finish its handshake; a machine with no server is known at once (the
// connect is refused). On a busy machine, or a desktop whose server is still
// starting, a server that is there can take more than half a second, and a
// server given up here leaves the whole session on the virtual card; a
// frozen server costs this wait once, before the window opens.
constexpr int kProbeTimeoutMs = 2000;
}  // namespace

std::string AudioSystem::LibraryVersions() {
    return SystemBackend::LibraryVersions();
}

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() = default;

// Devices go before the backend whose streams they hold.
AudioSystem::~AudioSystem() {
    m_devices.clear();
    m_backend.reset();
}

void AudioSystem::Choose() {
    const char* forced = std::getenv("TONESCRIBE_AUDIO");
    const std::string server = SystemBackend::Key();
    if (forced != nullptr && std::strcmp(forced, "virtual") != 0 && forced != server) {
        std::fprintf(stderr,
                     "Tonescribe: TONESCRIBE_AUDIO=%s is not known (%s or virtual); choosing "
                     "the sound backend automatically.\n",
                     forced, server.c_str());
        forced = nullptr;
    }
    if (forced != nullptr && std::strcmp(forced, "virtual") == 0) {
        m_backend = std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime);
        m_reason = "TONESCRIBE_AUDIO=virtual";
        return;
    }
    std::string why;
    bool connected = false;
    std::unique_ptr<AudioBackend> system = SystemBackend::Connect(kProbeTimeoutMs, connected, why);
    if (forced != nullptr) {
        m_backend = std::move(system);
        m_reason = "TONESCRIBE_AUDIO=" + server + (connected ? "" : ", but " + why);
        return;
    }
    if (connected) {
        m_backend = std::move(system);
        m_reason = std::string(SystemBackend::Answerer()) + " answered";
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
        Attach();
    }
    return *m_backend;
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
    m_devices.clear();
    m_backend = std::move(backend);
    m_reason = m_backend ? "installed" : "";
    if (m_backend) {
        Attach();
    }
}

void AudioSystem::Wrap(
    const std::function<std::unique_ptr<AudioBackend>(std::unique_ptr<AudioBackend>)>& wrap) {
    Backend();
    m_backend = wrap(std::move(m_backend));
    Attach();
}

void AudioSystem::Unwrap(const std::function<std::unique_ptr<AudioBackend>(AudioBackend&)>& inner) {
    if (!m_backend) {
        return;
    }
    std::unique_ptr<AudioBackend> previous = inner(*m_backend);
    if (previous) {
        m_backend = std::move(previous);
        Attach();
    }
}

void AudioSystem::Attach() {
    m_backend->SetInputChoice(m_choice);
    m_backend->OnChoiceMadeOutside([this](const InputChoice& choice) {
        m_choice = choice;
        if (m_observer) {
            m_observer(m_choice);
        }
    });
}

void AudioSystem::SetInputChoice(const InputChoice& choice) {
    m_choice = choice;
    if (m_backend) {
        m_backend->SetInputChoice(choice);
    }
    if (m_observer) {
        m_observer(m_choice);
    }
}

void AudioSystem::SetInputChoiceObserver(std::function<void(const InputChoice&)> observer) {
    m_observer = std::move(observer);
}

bool AudioSystem::ListInputs(std::vector<InputDevice>& inputs) {
    return Backend().ListInputs(inputs);
}

bool AudioSystem::Remove(const void* handle) {
    return m_devices.erase(reinterpret_cast<std::uintptr_t>(handle)) != 0;
}

int AudioSystem::OpenDeviceCount() const {
    return static_cast<int>(m_devices.size());
}
