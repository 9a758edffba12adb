// WasapiText — an HRESULT as the words the WASAPI binding passes on: the
// audio service's own name for it where it has one
// (AUDCLNT_E_DEVICE_INVALIDATED), or its hexadecimal value. (Wide strings
// and UTF-8: the base layer's SystemText.) Any thread; no state.
#pragma once

#include <string>

class WasapiText {
  public:
    static std::string Error(long hresult);
};
