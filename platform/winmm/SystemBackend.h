// SystemBackend — the system's own sound service, as AudioSystem chooses it
// at start: PulseAudio's client (PipeWire serves it too) on Linux
// (pulse/SystemBackend.cpp), the Windows audio service on Windows
// (wasapi/SystemBackend.cpp). Beside it there is always the virtual card.
// User-interface thread.
#pragma once

#include <memory>
#include <string>

#include "platform/winmm/AudioBackend.h"

class SystemBackend {
  public:
    // Its word in TONESCRIBE_AUDIO ("pulse", "wasapi") and its name in the
    // line that says it answered ("a PulseAudio server").
    static const char* Key();
    static const char* Answerer();
    // The backend, and whether its service answered within `timeoutMs`
    // (when not, `why` says why in a phrase, and the backend fails its
    // devices with MMSYSERR_NODRIVER until it does).
    static std::unique_ptr<AudioBackend> Connect(int timeoutMs, bool& connected, std::string& why);
    // The libraries it talks through, for --version.
    static std::string LibraryVersions();
};
