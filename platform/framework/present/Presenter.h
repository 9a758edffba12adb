// Presenter — puts a view's picture on the screen from the memory it was
// drawn in, past Qt's backing store: what a view asks, whichever the window
// system. X11Presenter (MIT shared memory, the view a native window Qt
// leaves out) and WaylandPresenter (our shared-memory buffers on a
// subsurface over the view) are the two; where neither works (a remote X
// display, Qt's offscreen platform, TONESCRIBE_PRESENT=qt) there is none and
// Qt paints the view from its picture.
//
// What a view can rely on: Present() shows `part` of `picture` or says it
// could not; after a refusal by a presenter that PaintsOnScreen() the view
// paints the Qt way from then on (the presenter has turned itself off),
// otherwise only this time (a Wayland window not mapped yet). User-interface
// thread only.
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

class Presenter {
  public:
    // The presenter of the window system Qt runs on, made on first call (a
    // QGuiApplication must exist); null where frames cannot be shown so.
    static Presenter* ForThisDisplay();

    virtual ~Presenter() = default;

    // True when views must be native windows that Qt does not paint at all
    // (the presenter shows them itself on every expose).
    virtual bool PaintsOnScreen() const = 0;
    // Shows `part` (device pixels) of `picture`, `view`'s whole picture, in
    // `view`. False when it cannot (see above).
    virtual bool Present(QWidget* view, const QImage& picture, const QRect& part) = 0;
    // `view` is going: what the presenter keeps for it goes too.
    virtual void Forget(QWidget* view) = 0;
};
