// CPaintDC — the device context of one paint of a window (inside WM_PAINT).
// It draws into the window's client picture; the window shows the picture
// when the paint ends. Make one per paint on the stack; user-interface thread.
#pragma once

#include "platform/gdi/CDC.h"

class DrawingSurface;

class CPaintDC : public CDC {
  public:
    explicit CPaintDC(DrawingSurface* window);
    ~CPaintDC() override;
};
