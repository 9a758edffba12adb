// Resource numbers and command identifiers of Tonescribe. Their values are
// part of the application's contract: the menu, the toolbar, the accelerator
// table and the string table refer to them by number.
#pragma once

inline constexpr unsigned IDR_MAINFRAME = 128;

inline constexpr unsigned ID_PLAY_PAUSE = 32782;
inline constexpr unsigned ID_OSCILLOSCOPE = 32785;
inline constexpr unsigned ID_FOURIER_TRANSFORM = 32787;
inline constexpr unsigned ID_SHOW_LABELS = 32811;
inline constexpr unsigned ID_SIGNAL_GENERATOR = 32812;
