// WasapiText — the words the WASAPI binding passes on: the system's wide
// strings as UTF-8, UTF-8 as wide strings, and an HRESULT as the audio
// service's own name for it where it has one (AUDCLNT_E_DEVICE_INVALIDATED)
// or its hexadecimal value. Any thread; no state.
#pragma once

#include <string>

class WasapiText {
  public:
    static std::string Utf8(const wchar_t* wide);
    static std::wstring Wide(const std::string& utf8);
    static std::string Error(long hresult);
};
