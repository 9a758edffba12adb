// AudioSystem — chooses the sound backend once, at the first sound call, and
// keeps the open devices by handle.
//
// TONESCRIBE_AUDIO=pulse or =virtual forces a backend. Otherwise PulseAudio is
// used when a server answers within two seconds (PipeWire's included), else
// the virtual sound card, with one line on stderr saying why. Forcing pulse
// without a server gives a backend whose devices fail with MMSYSERR_NODRIVER.
// Tests install their own backend (a scripted virtual card) with Use().
// User-interface thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/WaveInDevice.h"
#include "platform/winmm/WaveOutDevice.h"

// An open mixer holds nothing of its own: every call asks the backend.
struct MixerDevice {};

class AudioSystem {
  public:
    static AudioSystem& Instance();
    // The sound libraries this build talks to, for --version: "PulseAudio
    // client library 16.1 (built with 16.1.0)".
    static std::string LibraryVersions();

    AudioBackend& Backend();
    // Replaces the backend; every device must be closed. Null: choose again.
    void Use(std::unique_ptr<AudioBackend> backend);
    // Puts a backend made by `wrap` from the one in use in its place (the
    // one in use chosen first if none is yet), leaving the open devices
    // open: their streams are the old backend's, which the new one keeps
    // and serves them from. A recording played through the window wraps
    // the system's backend so; Unwrap gives the old one its place back,
    // once every device opened on the wrapper is closed.
    void Wrap(
        const std::function<std::unique_ptr<AudioBackend>(std::unique_ptr<AudioBackend>)>& wrap);
    void Unwrap(const std::function<std::unique_ptr<AudioBackend>(AudioBackend&)>& inner);
    // Why the backend was chosen, for the log line and tests.
    const std::string& Reason() const { return m_reason; }

    // What the user wants recorded (see InputChoice.h); kept across backend
    // changes. A new choice, or one made in the desktop's sound settings, is
    // told to the observer, which keeps it in the settings file.
    void SetInputChoice(const InputChoice& choice);
    const InputChoice& GetInputChoice() const { return m_choice; }
    void SetInputChoiceObserver(std::function<void(const InputChoice&)> observer);
    // The inputs the sound server offers; false when there is no server.
    bool ListInputs(std::vector<InputDevice>& inputs);

    // The open devices of every kind, in one table. Handles are never reused,
    // so a closed handle stays invalid; a handle of another kind is not found.
    template <typename Handle, typename Device>
    Handle Add(std::unique_ptr<Device> device) {
        m_devices.emplace(++m_nextHandle, std::move(device));
        return reinterpret_cast<Handle>(m_nextHandle);
    }
    template <typename Device>
    Device* Find(const void* handle) {
        const auto it = m_devices.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == m_devices.end()) {
            return nullptr;
        }
        const auto* device = std::get_if<std::unique_ptr<Device>>(&it->second);
        return device != nullptr ? device->get() : nullptr;
    }
    // Releases the device; false when no device has that handle.
    bool Remove(const void* handle);
    // The handle the next Add will return (devices know their handle).
    template <typename Handle>
    Handle NextHandle() const {
        return reinterpret_cast<Handle>(m_nextHandle + 1);
    }

    int OpenDeviceCount() const;

  private:
    AudioSystem();
    ~AudioSystem();
    void Choose();

    using Device = std::variant<std::unique_ptr<WaveInDevice>, std::unique_ptr<WaveOutDevice>,
                                std::unique_ptr<MixerDevice>>;

    // Hands the choice to a new backend and listens to it.
    void Attach();

    std::unique_ptr<AudioBackend> m_backend;
    std::string m_reason;
    InputChoice m_choice;
    std::function<void(const InputChoice&)> m_observer;
    std::uintptr_t m_nextHandle = 0x100;
    std::map<std::uintptr_t, Device> m_devices;
};
