#include "platform/framework/present/Presenter.h"

#ifdef Q_OS_WIN
// Qt's Windows platform presents a raster window's backing store itself,
// and well: no presenter of our own.
Presenter* Presenter::ForThisDisplay() {
    return nullptr;
}
#else
#include "platform/framework/present/WaylandPresenter.h"
#include "platform/framework/present/X11Presenter.h"

Presenter* Presenter::ForThisDisplay() {
    if (X11Presenter* x11 = X11Presenter::Instance()) {
        return x11;
    }
    return WaylandPresenter::Instance();
}
#endif
