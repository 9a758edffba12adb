#include "platform/winmm/SystemBackend.h"

#include "platform/winmm/virtual/VirtualSoundCard.h"

const char* SystemBackend::Key() {
    return "wasapi";
}

const char* SystemBackend::Answerer() {
    return "the Windows audio service";
}

std::unique_ptr<AudioBackend> SystemBackend::Connect(int /*timeoutMs*/, bool& connected,
                                                     std::string& why) {
    connected = false;
    why = "the Windows audio service is not supported yet";
    return std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime);
}

std::string SystemBackend::LibraryVersions() {
    return "WASAPI";
}
