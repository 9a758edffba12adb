// The oscilloscope's two read-outs and the values they remember from frame to
// frame. DrawOscilloscope and tonescribe-analyse both call these, so that the
// command-line companion prints exactly what the window would show.
//
// g_lastFrequency (Hz) is the frequency last shown fresh; g_levelDb the
// smoothed level in dB, which may be negative (only the shown value is held
// at 0). Both start at 0 when the program starts and are never reset.
// Plain C++ (no Qt, no framework), so the analyser links it alone.
// User-interface thread only.
#pragma once

extern double g_lastFrequency;
extern double g_levelDb;

struct FrequencyReadout {
    enum Kind { None, Fresh, Remembered };
    Kind kind = None;
    int hz = 0;           // the frequency shown, truncated toward zero
    double chosen = 0.0;  // Fresh: the peak's frequency, as remembered
};

// The frequency read-out after the analysis of a buffer, from its peak table
// (`peaks` rows of Hz and strength): with peaks, the strongest (the earliest
// among equals) is shown fresh and remembered; with none, the remembered one
// is shown stale if there is one.
FrequencyReadout UpdateFrequencyReadout(const double* peakFreq, const double* peakAmp, int peaks);

// The frequency read-out that buffer's frame shows once UpdateFrequencyReadout
// has run for it, advancing nothing: a frame drawn again is drawn with it.
FrequencyReadout ShownFrequencyReadout(const double* peakFreq, const double* peakAmp, int peaks);
// The level shown as it stands: g_levelDb truncated, or 0 when negative.
int ShownLevelReadout();

// Smooths the level of samples 0..2047 (20 log10((max - min) / 40), max and
// min starting from 0) into g_levelDb with weight 0.06 and returns the dB
// value shown: g_levelDb truncated, or 0 when it is negative. A silent span
// (max = min) counts as a difference of 1, one step of the 16-bit scale
// (-32 dB), so the level stays finite and follows the sound once it returns.
int UpdateLevelReadout(const short* samples);
