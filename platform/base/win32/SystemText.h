// SystemText — UTF-8 as the Windows system's wide strings and back, and the
// system's words for an error, for the Windows bindings of the layers (the
// base layer's paths, the sound layer's endpoints). Any thread; no state.
#pragma once

#include <string>

class SystemText {
  public:
    static std::wstring Wide(const std::string& utf8);
    // A wide string of the system's (null-terminated; null: empty) as UTF-8.
    static std::string Utf8(const wchar_t* wide);
    // The system's words for error `code` (GetLastError's), as one phrase:
    // no full stop, no line break.
    static std::string ErrorWords(unsigned long code);
};
