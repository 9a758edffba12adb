/*
 * Binds the system backend to WASAPI; Connect hands back the backend object even when connecting
 * fails, so callers must look at `connected`, not at the pointer, and find the reason in `why`.
 */
#include "platform/winmm/SystemBackend.h"

#include "platform/winmm/wasapi/WasapiBackend.h"

const char* SystemBackend::Key() {
    return "wasapi";
}

const char* SystemBackend::Answerer() {
    return "the Windows audio service";
}

std::unique_ptr<AudioBackend> SystemBackend::Connect(int /*timeoutMs*/, bool& connected,
                                                     std::string& why) {
    auto wasapi = std::make_unique<WasapiBackend>();
    connected = wasapi->Connect(why);
    return wasapi;
}

std::string SystemBackend::LibraryVersions() {
    return "Windows audio service (WASAPI, shared mode)";
}
