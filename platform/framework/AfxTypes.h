// Fixed-width scalar names used throughout Tonescribe's own code and the
// platform layer. They carry the widths the document record and the sound
// structures are defined with, independent of the host's `long` size:
// BYTE is unsigned 8-bit, BOOL a 32-bit truth value, DWORD/UINT unsigned
// 32-bit, LONG signed 32-bit, and WPARAM/LPARAM pointer-sized.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using BOOL = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
