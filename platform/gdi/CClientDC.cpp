/*
 * The destructor flushes before SurfaceChanged, so that lines still pending are in the picture by
 * then.
 */
#include "platform/gdi/CClientDC.h"

#include "platform/gdi/DrawingSurface.h"

CClientDC::CClientDC(DrawingSurface* window) : m_window(window) {
    AttachPicture(window != nullptr ? window->SurfaceImage() : nullptr);
}

CClientDC::~CClientDC() {
    Flush();
    if (m_window != nullptr) {
        m_window->SurfaceChanged();
    }
}
