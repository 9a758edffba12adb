// WaylandPresenter — shows a view's picture on a Wayland compositor from
// shared memory of our own, past Qt's backing store.
//
// Each view gets a subsurface of its window's surface, placed where the view
// is, desynchronised (a frame shows when it is committed, not when Qt next
// paints the window), with an empty input region (pointer and keys still
// reach Qt's widget) and opaque all over (the compositor composites nothing
// beneath it). Qt never paints the view: no copy into its backing store, no
// repaint of the window per frame.
//
// The drawing surface's pictures (PictureMemory) are made in shared-memory
// buffers of ours, so that a frame drawn into one is attached as it is, with
// no copy. The compositor reads a buffer until it releases it; until then
// the presenter keeps a reference to the picture, so that whoever draws next
// gets its own pixels (a covering fill takes a free buffer; other drawing
// detaches a copy) and never writes into pixels on screen. A picture that is
// not in one of our buffers (made before the presenter, while a stalled
// compositor held them all, or a detached copy) is copied into a buffer of
// its view's (two per view, made as needed), and kept until the next frame
// so that the next one is drawn in our buffers again; when the compositor
// holds those too, the frame is skipped: the user interface never waits for
// the compositor. Idle buffers beyond the one taken are let go.
// Buffers outlive the presenter while pictures still use them: at the quit
// only their protocol objects go.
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

#include "platform/framework/present/Presenter.h"

class WaylandPresenter : public Presenter {
  public:
    // The presenter, made on first call (a QGuiApplication must exist), or
    // null where frames cannot be shown this way.
    static WaylandPresenter* Instance();

    // A width x height picture in `format` whose pixels live in a buffer the
    // compositor can read; a null image when it cannot be made (the caller
    // then uses the heap). Format_RGB32 only, as the views' pictures are.
    QImage NewPicture(int width, int height, QImage::Format format);

    // Shows `part` (device pixels) of `picture`, `view`'s whole picture, over
    // `view`. False when it cannot (the caller then paints the Qt way).
    bool Present(QWidget* view, const QImage& picture, const QRect& part) override;
    // `view` is going: its subsurface and buffers go with it.
    void Forget(QWidget* view) override;
    // Qt keeps the view's window; the subsurface covers the view.
    bool PaintsOnScreen() const override { return false; }

    // Frames shown so far that had to be copied (pictures not in our
    // buffers); steady recording copies none.
    long FramesCopied() const { return m_copied; }
    // Shared-memory buffers held now, pooled and per view.
    std::size_t Buffers() const;

    ~WaylandPresenter() override;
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
    // A new buffer of `size`, or null when memory is refused.
    std::unique_ptr<Buffer> MakeBuffer(const QSize& size);
    // The pooled buffer `picture`'s pixels are, or null.
    Buffer* PooledBufferOf(const QImage& picture) const;
    // The steps of Present: the subsurface moved to where the view is; the
    // buffer the picture is shown from (its own, or a copy into one of the
    // view's; null when none is free, with `refused` set when memory was
    // refused); that buffer attached, damaged and committed.
    void Place(Target& target, QWidget* view);
    Buffer* BufferFor(Target& target, const QImage& picture, bool& refused);
    void Commit(Target& target, Buffer& shown, const QImage& picture, const QRect& part);
    // QImage's clean-up for a pooled picture: its buffer is free again.
    static void EndLease(void* buffer);

    std::unique_ptr<Wayland> m_wl;
    std::map<QWidget*, std::unique_ptr<Target>> m_targets;
    // Buffers that pictures are made in (any view's), by first byte.
    std::map<const void*, std::unique_ptr<Buffer>> m_pool;
    long m_copied = 0;
};
