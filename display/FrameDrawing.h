// FrameDrawing — what the oscilloscope's and the Fourier display's frames
// (display/oscilloscope/OscilloscopeFrame.h, display/fourier/FourierFrame.h)
// are drawn from, and the pens and fonts they share. The document's
// DrawOscilloscope and DrawFourier draw those frames over its own fields;
// tonescribe-analyse --render makes the same calls over its own analysis, so
// that its pictures are the window's, pixel for pixel.
//
// What a frame is drawn from (FrameInputs) is borrowed: the pens and fonts
// belong to the caller, who makes them once with CreateFramePens and
// CreateFrameFonts and keeps them for as long as it draws; the analysis arrays
// are read, never written. The read-outs are computed by the caller
// (display/oscilloscope/OscilloscopeReadout.h), once per buffer and in the order of the
// buffers, since they remember values from frame to frame; drawing itself
// changes no state but the picture's, so a frame drawn twice is the same.
//
// Coordinates are the pixels of `client`, origin top left; screen arithmetic
// is in 32-bit integers, products before divisions, truncating toward zero.
// Builds on the drawing surface (Qt Gui) alone: no window, no framework.
// User-interface thread only (or the one thread of a program with no window).
#pragma once

#include "display/oscilloscope/OscilloscopeReadout.h"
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

    // The three parts of what a frame is drawn from, each set here only,
    // so that the window and the analyser fill them alike: the caller's
    // pens and fonts; the settings (the capture buffers' length in 4096-byte
    // blocks sets the trigger's search); one buffer's analysis.
    FrameInputs& Tools(CPen& gridPen, CPen& tracePen, CPen& spectrumPen, CFont& small,
                       CFont& large) {
        grid = &gridPen;
        trace = &tracePen;
        spectrum = &spectrumPen;
        smallFont = &small;
        largeFont = &large;
        return *this;
    }
    FrameInputs& Settings(int timebaseChosen, bool labels, int bufferBlocks);
    FrameInputs& Analysis(const double* peakFrequencies, const double* peakAmplitudes,
                          int peakCount, const double* smoothedPower, int binCount,
                          double hzPerBin) {
        peakFreq = peakFrequencies;
        peakAmp = peakAmplitudes;
        peaks = peakCount;
        smoothed = smoothedPower;
        bins = binCount;
        binWidth = hzPerBin;
        return *this;
    }
};

// Capture buffers in the application are this many 4096-byte blocks long.
inline constexpr int kCaptureBufferBlocks = 2;
// The samples searched for the trace's rising zero crossing when the capture
// buffers are `bufferBlocks` 4096-byte blocks long: 800 per block.
constexpr int TriggerSearchFor(int bufferBlocks) {
    return bufferBlocks * 800;
}

inline FrameInputs& FrameInputs::Settings(int timebaseChosen, bool labels, int bufferBlocks) {
    timebase = timebaseChosen;
    showLabels = labels;
    triggerSearch = TriggerSearchFor(bufferBlocks);
    return *this;
}

// The pens of both frames: trace, spectrum, grid (in that order of making).
void CreateFramePens(CPen& trace, CPen& spectrum, CPen& grid);
// The two fonts of both frames: 20- and 50-pixel bold fixed-pitch Arial.
void CreateFrameFonts(CFont& small, CFont& large);
