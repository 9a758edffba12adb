// CClientDC — a device context on a window's client area, for drawing outside
// a paint (a frame as it arrives). What it draws reaches the screen when the
// context is destroyed. Make one per use on the stack; user-interface thread.
#pragma once

#include "platform/gdi/CDC.h"

class DrawingSurface;

class CClientDC : public CDC {
  public:
    explicit CClientDC(DrawingSurface* window);
    ~CClientDC() override;

  private:
    DrawingSurface* m_window;
};
