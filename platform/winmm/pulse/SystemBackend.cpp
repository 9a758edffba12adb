/*
 * Makes PulseAudio the system's audio backend and names it and its library versions.
 */
#include "platform/winmm/SystemBackend.h"

#include <pulse/version.h>

#include "platform/winmm/pulse/PulseBackend.h"

const char* SystemBackend::Key() {
    return "pulse";
}

const char* SystemBackend::Answerer() {
    return "a PulseAudio server";
}

std::unique_ptr<AudioBackend> SystemBackend::Connect(int timeoutMs, bool& connected,
                                                     std::string& why) {
    auto pulse = std::make_unique<PulseBackend>();
    connected = pulse->Connect(timeoutMs, why);
    // Returned even when the connection failed, so a caller must read connected rather than test
    // the pointer.
    return pulse;
}

std::string SystemBackend::LibraryVersions() {
    return std::string("PulseAudio client library ") + pa_get_library_version() + " (built with " +
           pa_get_headers_version() + ")";
}
