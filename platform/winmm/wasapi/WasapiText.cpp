/*
 * Matches the code against five audio client errors and returns the constant's spelling; any other
 * value, success included, leaves the switch and is formatted as a number.
 */
#include "platform/winmm/wasapi/WasapiText.h"

// clang-format off
#include <windows.h>
#include <audioclient.h>
// clang-format on

#include <cstdio>

std::string WasapiText::Error(long hresult) {
    switch (static_cast<HRESULT>(hresult)) {
        case AUDCLNT_E_DEVICE_INVALIDATED:
            return "AUDCLNT_E_DEVICE_INVALIDATED";
        case AUDCLNT_E_SERVICE_NOT_RUNNING:
            return "AUDCLNT_E_SERVICE_NOT_RUNNING";
        case AUDCLNT_E_UNSUPPORTED_FORMAT:
            return "AUDCLNT_E_UNSUPPORTED_FORMAT";
        case AUDCLNT_E_WRONG_ENDPOINT_TYPE:
            return "AUDCLNT_E_WRONG_ENDPOINT_TYPE";
        case AUDCLNT_E_DEVICE_IN_USE:
            return "AUDCLNT_E_DEVICE_IN_USE";
        default:
            break;
    }
    char text[16];
    // Eight digits need 11 of the 16 bytes, terminator included; E_FAIL, negative as a long, gives
    // 0x80004005.
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hresult));
    return text;
}
