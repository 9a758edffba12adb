// SystemText — UTF-8 paths as the Windows system's wide strings, and the
// system's words for an error, for the Windows binding of the base layer.
// Any thread; no state.
#pragma once

#include <string>

class SystemText {
  public:
    static std::wstring Wide(const std::string& utf8);
    // The system's words for error `code` (GetLastError's), as one phrase:
    // no full stop, no line break.
    static std::string ErrorWords(unsigned long code);
};
