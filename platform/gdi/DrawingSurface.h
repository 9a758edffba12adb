// DrawingSurface — what a window offers the device contexts that draw on it:
// the picture of its client area, and a way to say that the picture changed
// and should reach the screen. Windows implement it; CClientDC and CPaintDC
// use it. User-interface thread only.
#pragma once

class QImage;

class DrawingSurface {
  public:
    // The client-area picture; null (or a null image) while the window has no
    // area. Valid until the window is resized or destroyed.
    virtual QImage* SurfaceImage() = 0;
    // Drawing outside a paint has changed the picture: show it.
    virtual void SurfaceChanged() = 0;

  protected:
    ~DrawingSurface() = default;
};
