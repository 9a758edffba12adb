// AfxMessageBox — a modal message box with an OK button (or, with MB_YESNO,
// Yes and No, No the default), captioned with the application's name. It runs a nested event loop:
// posted messages are then dispatched without the application's pre-translation. Tests install a
// hook that receives the text instead of a box being shown. User-interface thread.
#pragma once

#include <functional>

#include "platform/base/AfxTypes.h"
#include "platform/base/CString.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;

// IDOK, or IDYES / IDNO for MB_YESNO (IDNO when the box is closed, or when
// there is no window system to ask on: nothing is then done unasked).
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Replaces the box while set (pass an empty function to restore it).
using AfxMessageBoxHook = std::function<int(const CString& text, UINT type)>;
void AfxSetMessageBoxHook(AfxMessageBoxHook hook);
