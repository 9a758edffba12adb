/*
 * Attaches the window's picture for drawing and flushes it on destruction.
 */
#include "platform/gdi/CPaintDC.h"

#include "platform/gdi/DrawingSurface.h"

CPaintDC::CPaintDC(DrawingSurface* window) {
    AttachPicture(window != nullptr ? window->SurfaceImage() : nullptr);
}

CPaintDC::~CPaintDC() {
    Flush();
}
