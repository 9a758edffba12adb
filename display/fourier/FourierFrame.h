// FourierFrame — the Fourier display's frame, drawn through a device context
// from a buffer's spectrum analysis (display/FrameDrawing.h says what it is
// drawn from). Drawing changes nothing but the picture: a frame drawn twice is
// the same. User-interface thread (or the one thread that owns `dc`).
#pragma once

#include <string>

#include "display/FrameDrawing.h"

// The Fourier frame: the smoothed spectrum on a logarithmic frequency axis
// (10 Hz to 100 kHz, a quarter of the plot width per decade) and a linear
// power axis (0 to 1 000 000), with an arrow and a number at every peak.
void DrawFourierFrame(CDC* dc, CRect client, const FrameInputs& in);
// A recording's place ("0:12 / 0:45") in the frame's bottom left corner,
// under the frequency axis where the frame draws nothing, in its small font;
// nothing for an empty place.
void DrawFourierPlace(CDC* dc, CRect client, const FrameInputs& in, const std::string& place);
