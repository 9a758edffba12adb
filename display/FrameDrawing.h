// FrameDrawing — Tonescribe's two frames, drawn through a device context from
// a buffer of samples and its analysis. The document's DrawOscilloscope and
// DrawFourier are these calls over its own fields; tonescribe-analyse --render
// makes the same calls over its own analysis, so that its pictures are the
// window's, pixel for pixel.
//
// What a frame is drawn from (FrameInputs) is borrowed: the pens and fonts
// belong to the caller, who makes them once with CreateFramePens and
// CreateFrameFonts and keeps them for as long as it draws; the analysis arrays
// are read, never written. The read-outs are computed by the caller
// (display/OscilloscopeReadout.h), once per buffer and in the order of the
// buffers, since they remember values from frame to frame; drawing itself
// changes no state but the picture's, so a frame drawn twice is the same.
//
// Coordinates are the pixels of `client`, origin top left; screen arithmetic
// is in 32-bit integers, products before divisions, truncating toward zero.
// Builds on the drawing surface (Qt Gui) alone: no window, no framework.
// User-interface thread only (or the one thread of a program with no window).
#pragma once

#include "display/OscilloscopeReadout.h"
#include "platform/base/CRect.h"

class CDC;
class CFont;
class CPen;

struct FrameInputs {
    // Drawing tools, owned by the caller.
    CPen* grid = nullptr;        // grid lines, grey, 2 px
    CPen* trace = nullptr;       // oscilloscope trace, light green, 2 px
    CPen* spectrum = nullptr;    // spectrum and peak arrows, light red, 2 px
    CFont* smallFont = nullptr;  // axis and timebase labels, 20-pixel cells
    CFont* largeFont = nullptr;  // frequency and level read-outs, 50-pixel cells
    // Settings.
    int timebase = 0;        // 0: 2.5 ms per division, 1: 250 us
    bool showLabels = true;  // read-outs and peak labels
    int triggerSearch = 0;   // samples searched for the trace's rising zero crossing
    // The oscilloscope's read-outs for this buffer; drawn when showLabels.
    FrequencyReadout frequency;
    int levelDb = 0;
    // The analysis of the buffer (units: analysis/Analysis.h).
    const double* peakFreq = nullptr;  // Hz, rising; `peaks` rows
    const double* peakAmp = nullptr;
    int peaks = 0;
    const double* smoothed = nullptr;  // smoothed power per bin; `bins` entries
    int bins = 0;
    double binWidth = 0.0;  // Hz per bin
};

// Capture buffers in the application are this many 4096-byte blocks long.
inline constexpr int kCaptureBufferBlocks = 2;
// The samples searched for the trace's rising zero crossing when the capture
// buffers are `bufferBlocks` 4096-byte blocks long: 800 per block.
constexpr int TriggerSearchFor(int bufferBlocks) {
    return bufferBlocks * 800;
}

// The pens of both frames: trace, spectrum, grid (in that order of making).
void CreateFramePens(CPen& trace, CPen& spectrum, CPen& grid);
// The two fonts of both frames: 20- and 50-pixel bold fixed-pitch Arial.
void CreateFrameFonts(CFont& small, CFont& large);

// The oscilloscope frame: a 10 x 10 grid, the timebase label, the frequency
// and level read-outs, and the trace triggered on a rising zero crossing.
// `samples` must hold the trace: up to triggerSearch + 1102 samples (a
// capture buffer of 4096 holds it).
void DrawOscilloscopeFrame(CDC* dc, CRect client, const short* samples, const FrameInputs& in);

// The Fourier frame: the smoothed spectrum on a logarithmic frequency axis
// (10 Hz to 100 kHz, a quarter of the plot width per decade) and a linear
// power axis (0 to 1 000 000), with an arrow and a number at every peak.
void DrawFourierFrame(CDC* dc, CRect client, const FrameInputs& in);
