// OscilloscopeFrame — the oscilloscope's frame, drawn through a device context
// from a capture buffer and what display/FrameDrawing.h says it is drawn from.
// Drawing changes nothing but the picture: a frame drawn twice is the same.
// User-interface thread (or the one thread that owns `dc`).
#pragma once

#include "display/FrameDrawing.h"

// The oscilloscope frame: a 10 x 10 grid, the timebase label, the frequency
// and level read-outs, and the trace triggered on a rising zero crossing.
// `samples` must hold the trace: up to triggerSearch + 1102 samples (a
// capture buffer of 4096 holds it).
void DrawOscilloscopeFrame(CDC* dc, CRect client, const short* samples, const FrameInputs& in);
