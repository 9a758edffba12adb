// WaylandPresenter — shows a view's picture on a Wayland compositor from
// shared memory of our own, past Qt's backing store.
//
// Each view gets a subsurface of its window's surface, placed where the view
// is, desynchronised (a frame shows when it is committed, not when Qt next
// paints the window), with an empty input region (pointer and keys still
// reach Qt's widget) and opaque all over (the compositor composites nothing
// beneath it). A frame is copied once into a shared-memory buffer the
// compositor has not yet released (two per view, made as needed),
// then attached, damaged and committed. Qt never paints the view: no copy
// into its backing store, no repaint of the window per frame.
//
// The presenter talks on Qt's connection to the compositor, with an event
// queue of its own, so its events never meet Qt's. Where it cannot work
// (another platform, a compositor without wl_shm or wl_subcompositor, a
// window not mapped yet) Instance() is null or Present() returns false, and
// the view paints the Qt way. TONESCRIBE_PRESENT=qt turns it off, to
// compare. User-interface thread only.
#pragma once

#include <QImage>
#include <QRect>
#include <map>
#include <memory>

class QWidget;

class WaylandPresenter {
  public:
    // The presenter, made on first call (a QGuiApplication must exist), or
    // null where frames cannot be shown this way.
    static WaylandPresenter* Instance();

    // Shows `part` (device pixels) of `picture`, `view`'s whole picture, over
    // `view`. False when it cannot (the caller then paints the Qt way).
    bool Present(QWidget* view, const QImage& picture, const QRect& part);
    // `view` is going: its subsurface and buffers go with it.
    void Forget(QWidget* view);

    ~WaylandPresenter();
    WaylandPresenter(const WaylandPresenter&) = delete;
    WaylandPresenter& operator=(const WaylandPresenter&) = delete;

  private:
    struct Wayland;
    struct Buffer;
    struct Target;
    WaylandPresenter();
    bool Start();
    Target* TargetFor(QWidget* view);
    // A buffer of `target` the compositor has released, or null.
    static Buffer* FreeBuffer(Target& target);
    // A new buffer of `size` for `target`, or null when memory is refused.
    Buffer* MakeBuffer(Target& target, const QSize& size);

    std::unique_ptr<Wayland> m_wl;
    std::map<QWidget*, std::unique_ptr<Target>> m_targets;
};
