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

// The view's right-click menu "Record from": what the computer plays, the
// microphone, and up to 64 inputs of the sound server, in the order listed.
inline constexpr unsigned ID_RECORD_FROM_PLAYBACK = 33000;
inline constexpr unsigned ID_RECORD_FROM_MICROPHONE = 33001;
inline constexpr unsigned ID_RECORD_FROM_INPUT = 33002;
inline constexpr unsigned kRecordFromInputs = 64;

// The view's context menu: the picture on the display to the clipboard.
inline constexpr unsigned ID_COPY_PICTURE = 33100;

// 33110 to 33129: the commands of the displays added beside the oscilloscope
// and the Fourier transform, reached from the view's context menu (and
// --display) only; each display names its own (display/DisplayRegistry.h).
inline constexpr unsigned ID_ADDED_DISPLAY_FIRST = 33110;
inline constexpr unsigned ID_ADDED_DISPLAY_LAST = 33129;

// The view's context menu "Tuning": the A4s (33140 to 33145) and the
// transpositions (33150 to 33154) it lists, in order (view/TuningMenu.h).
inline constexpr unsigned ID_TUNING_A4_FIRST = 33140;
inline constexpr unsigned ID_TUNING_TRANSPOSE_FIRST = 33150;

// The view's context menu "Level meter" (view/LevelMenu.h): the frequency
// weightings A, C and Z, the time weightings Fast and Slow, calibrating the
// input recorded and forgetting its calibration.
inline constexpr unsigned ID_LEVEL_WEIGHTING_A = 33160;
inline constexpr unsigned ID_LEVEL_WEIGHTING_C = 33161;
inline constexpr unsigned ID_LEVEL_WEIGHTING_Z = 33162;
inline constexpr unsigned ID_LEVEL_FAST = 33163;
inline constexpr unsigned ID_LEVEL_SLOW = 33164;
inline constexpr unsigned ID_LEVEL_CALIBRATE = 33165;
inline constexpr unsigned ID_LEVEL_FORGET = 33166;

// The view's context menu "Tone" (view/ToneMenu.h): the voices (33170 to
// 33176, in audio/Voice.h's order), the beats it lists (33180 to 33186) and
// the typed frequency.
inline constexpr unsigned ID_TONE_VOICE_FIRST = 33170;
inline constexpr unsigned ID_TONE_BEATS_FIRST = 33180;
inline constexpr unsigned ID_TONE_FREQUENCY = 33190;

// The view's context menu while a recording plays through the window: start
// it again after its end, and close it (back to recording what the computer
// hears). "Open a recording…" is the framework's ID_FILE_OPEN.
inline constexpr unsigned ID_RECORDING_LOOP = 33195;
inline constexpr unsigned ID_RECORDING_CLOSE = 33196;
