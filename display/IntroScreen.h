// The intro screen: what the window shows before the first frame. A black
// picture with the title, a line on what the program is, and short
// instructions, in 25-pixel bold cells from the top left. Draws through the
// drawing surface only; the caller owns `dc` and whatever is selected into
// it. User-interface thread (or any one thread that owns `dc`).
#pragma once

#include "platform/base/CRect.h"

class CDC;

// Fills `client` black and writes the intro's lines into `dc`.
void DrawIntroScreen(CDC& dc, CRect client);
