// X11Presenter — shows a view's picture on an X server straight from the
// memory it was drawn in, with no copy on our side.
//
// On X11 with the MIT shared-memory extension, the pictures the drawing
// surface makes (PictureMemory) live in shared memory segments the X server
// has attached, and a frame is shown by asking the server to copy from the
// segment into the window (the server copies, as it would from Qt's own
// backing store, which is not filled for the view at all). A picture that is not in
// one of our segments (made before the presenter existed, or deep-copied by
// Qt) is copied into a scratch segment and shown from there.
//
// The presenter talks to the X server over a connection of its own, so its
// replies never meet Qt's event queue and its segments outlive Qt's
// connection at exit. Present() returns only after the server has copied the
// picture, so the caller may draw into that memory again at once.
//
// Where this cannot work (another platform, no extension, a server that
// refuses a request) Instance() is null or Present() returns false, and the
// view paints the Qt way. TONESCRIBE_PRESENT=qt in the environment turns the
// presenter off, to compare the two. User-interface thread only.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/framework/present/Presenter.h"

class X11Presenter : public Presenter {
  public:
    // The presenter, made on first call (a QGuiApplication must exist), or
    // null where frames cannot be shown this way.
    static X11Presenter* Instance();

    // A width x height picture in `format` whose pixels live in a segment
    // the server has attached; a null image when it cannot be made (the
    // caller then uses the heap). 32-bit formats only.
    QImage NewPicture(int width, int height, QImage::Format format);

    // Copies `part` (device pixels) of `picture` to the same place in X
    // window `window`, and waits until the server has done it. False when the
    // server refused: the presenter then turns itself off for good.
    bool Present(std::uint32_t window, const QImage& picture, const QRect& part);

    // The presenter's side of a view: its native window, shown by Present.
    bool PaintsOnScreen() const override { return true; }
    bool Present(QWidget* view, const QImage& picture, const QRect& part) override;
    void Forget(QWidget* /*view*/) override {}

    ~X11Presenter() override;
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

  private:
    struct Connection;
    struct Segment;
    X11Presenter();
    bool Start();
    Segment* Attach(std::size_t bytes);
    // The segment `picture`'s pixels live in, or null.
    const Segment* SegmentOf(const QImage& picture) const;
    static void Release(void* segment);
    std::uint32_t ContextFor(std::uint32_t window, std::uint8_t& depth);

    std::unique_ptr<Connection> m_x;
    bool m_enabled = false;
    std::map<const void*, Segment*> m_segments;  // by first byte
    QImage m_scratch;                            // for pictures not in a segment
};
