/*
 * Tries X11 first, then Wayland; a null from both leaves the painting to Qt.
 */
#include "platform/framework/present/Presenter.h"

#include "platform/framework/present/WaylandPresenter.h"
#include "platform/framework/present/X11Presenter.h"

Presenter* Presenter::ForThisDisplay() {
    if (X11Presenter* x11 = X11Presenter::Instance()) {
        return x11;
    }
    return WaylandPresenter::Instance();
}
