// Colours and constants of the drawing surface.
//
// A COLORREF is 0x00BBGGRR: red in the low byte. Constants whose values the
// application passes (pen styles, font weights, raster operations) keep them.
#pragma once

#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned GetRValue(COLORREF c) {
    return c & 0xFFu;
}
constexpr unsigned GetGValue(COLORREF c) {
    return (c >> 8) & 0xFFu;
}
constexpr unsigned GetBValue(COLORREF c) {
    return (c >> 16) & 0xFFu;
}

inline constexpr int PS_SOLID = 0;

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr unsigned char ANSI_CHARSET = 0;
inline constexpr unsigned char DEFAULT_CHARSET = 1;
inline constexpr unsigned char OUT_DEFAULT_PRECIS = 0;
inline constexpr unsigned char CLIP_DEFAULT_PRECIS = 0;
inline constexpr unsigned char DEFAULT_QUALITY = 0;
inline constexpr unsigned char DEFAULT_PITCH = 0;
inline constexpr unsigned char FIXED_PITCH = 1;
inline constexpr unsigned char VARIABLE_PITCH = 2;

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
