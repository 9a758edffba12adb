/*
 * Shows pictures by putting them in shared memory that the X server reads directly. Start proves
 * the mechanism with a trial segment, after which Instance makes this presenter the source of new
 * pictures. Attach enters each segment in m_segments and Release takes it out, so SegmentOf can
 * tell from a picture's first byte whether the server already sees its pixels. Present puts such a
 * picture directly and copies any other into m_scratch first. Both Attach and Present depend on
 * m_enabled, which a refused request clears.
 */
#include "platform/framework/present/X11Presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gdi/PictureMemory.h"

// Remembering the depth with the context saves asking the server for the window's geometry on
// every frame. A gc of 0 means that no context is held.
struct X11Presenter::Connection {
    xcb_connection_t* x = nullptr;
    // The graphics context of the window shown last (a view has one; a new
    // native window gets a new one).
    std::uint32_t window = 0;
    xcb_gcontext_t gc = 0;
    std::uint8_t depth = 0;
};

// The owner is kept here because Release is static and gets nothing but this pointer, yet needs
// the connection and the map.
struct X11Presenter::Segment {
    X11Presenter* owner;
    xcb_shm_seg_t id;
    void* address;
};

X11Presenter* X11Presenter::Instance() {
    // Never deleted: pictures in its segments may be released as late as the
    // static destructors, and each release detaches over its connection.
    static X11Presenter* const presenter = [] {
        auto* made = new X11Presenter();
        if (!made->Start()) {
            delete made;
            return static_cast<X11Presenter*>(nullptr);
        }
        // The hook is installed only once Start has succeeded. It holds a bare pointer, which
        // stays valid because the presenter is never deleted from here on.
        PictureMemory::Install([made](int width, int height, QImage::Format format) {
            return made->NewPicture(width, height, format);
        });
        return made;
    }();
    return presenter;
}

X11Presenter::X11Presenter() : m_x(std::make_unique<Connection>()) {}

X11Presenter::~X11Presenter() {
    // The pointer is null when Start gave up before connecting. A connection that failed is still
    // an object and has to be disconnected too.
    if (m_x->x != nullptr) {
        xcb_disconnect(m_x->x);
    }
}

bool X11Presenter::Start() {
    if (qgetenv("TONESCRIBE_PRESENT") == "qt" || QGuiApplication::platformName() != "xcb") {
        return false;
    }
    m_x->x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_x->x) != 0) {
        return false;
    }
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(m_x->x, &xcb_shm_id);
    if (shm == nullptr || shm->present == 0) {
        return false;
    }
    // A remote server cannot attach our memory: try one page before relying on it.
    m_enabled = true;
    // Attach refuses while m_enabled is false, so the flag is raised before the probe and lowered
    // again if the probe fails.
    Segment* probe = Attach(4096);
    if (probe == nullptr) {
        m_enabled = false;
        return false;
    }
    Release(probe);
    return true;
}

X11Presenter::Segment* X11Presenter::Attach(std::size_t bytes) {
    if (!m_enabled) {
        return nullptr;
    }
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return nullptr;
    }
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    const xcb_shm_seg_t seg = xcb_generate_id(m_x->x);
    // The last argument makes the server's attachment read-only. The check waits for the server's
    // answer, so the segment is marked for removal only after the server has attached or refused.
    xcb_generic_error_t* error =
        xcb_request_check(m_x->x, xcb_shm_attach_checked(m_x->x, seg, id, 1));
    // Removed now, freed once both sides have detached.
    shmctl(id, IPC_RMID, nullptr);
    if (error != nullptr) {
        std::free(error);
        shmdt(address);
        return nullptr;
    }
    auto* segment = new Segment{this, seg, address};
    // The map does not own the segment: a picture's clean-up, or Start for its probe, must hand it
    // to Release.
    m_segments[address] = segment;
    return segment;
}

void X11Presenter::Release(void* info) {
    auto* segment = static_cast<Segment*>(info);
    X11Presenter* owner = segment->owner;
    xcb_shm_detach(owner->m_x->x, segment->id);
    // Without the flush the detach could sit in the output buffer, and the server would keep the
    // memory until some later request.
    xcb_flush(owner->m_x->x);
    shmdt(segment->address);
    // The entry has to go, as a later allocation may get the same address and SegmentOf would take
    // it for a segment.
    owner->m_segments.erase(segment->address);
    delete segment;
}

QImage X11Presenter::NewPicture(int width, int height, QImage::Format format) {
    if (QImage::toPixelFormat(format).bitsPerPixel() != 32 || width <= 0 || height <= 0) {
        return QImage();
    }
    // Rows are packed without padding: 800 x 600 gives a line of 3200 bytes and a segment of
    // 1,920,000.
    const std::size_t line = static_cast<std::size_t>(width) * 4;
    Segment* segment = Attach(line * static_cast<std::size_t>(height));
    if (segment == nullptr) {
        return QImage();
    }
    // The image now owns the segment: Qt calls Release when the last image sharing these pixels
    // goes.
    return QImage(static_cast<uchar*>(segment->address), width, height,
                  static_cast<qsizetype>(line), format, &X11Presenter::Release, segment);
}

const X11Presenter::Segment* X11Presenter::SegmentOf(const QImage& picture) const {
    // The server derives the row length from the width alone, so a 100-pixel-wide image laid over
    // an 800-pixel-wide picture (3200 bytes per line, not 400) does not qualify, even if it starts
    // at the same byte.
    if (picture.isNull() || picture.bytesPerLine() != picture.width() * 4) {
        return nullptr;
    }
    const auto found = m_segments.find(picture.constBits());
    return found != m_segments.end() ? found->second : nullptr;
}

// Returns 0 when the window's geometry cannot be had, leaving `depth` untouched. The old context
// is dropped before asking, so a failure leaves no context cached for the wrong window.
std::uint32_t X11Presenter::ContextFor(std::uint32_t window, std::uint8_t& depth) {
    if (m_x->gc != 0 && m_x->window == window) {
        depth = m_x->depth;
        return m_x->gc;
    }
    if (m_x->gc != 0) {
        xcb_free_gc(m_x->x, m_x->gc);
        m_x->gc = 0;
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_x->x, xcb_get_geometry(m_x->x, window), nullptr);
    if (geometry == nullptr) {
        return 0;
    }
    depth = geometry->depth;
    std::free(geometry);
    const xcb_gcontext_t gc = xcb_generate_id(m_x->x);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_x->x, gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_x->window = window;
    m_x->gc = gc;
    m_x->depth = depth;
    return gc;
}

bool X11Presenter::Present(QWidget* view, const QImage& picture, const QRect& part) {
    // winId() gives the widget a native window if it has none yet.
    return view != nullptr && Present(static_cast<std::uint32_t>(view->winId()), picture, part);
}

bool X11Presenter::Present(std::uint32_t window, const QImage& picture, const QRect& part) {
    const QRect shown = part.intersected(picture.rect());
    // Up to this size every coordinate fits the signed 16-bit fields of the request below. A
    // larger picture is turned down without switching the presenter off.
    if (!m_enabled || picture.width() > 32767 || picture.height() > 32767) {
        return false;
    }
    if (shown.isEmpty()) {
        return true;
    }
    std::uint8_t depth = 0;
    const std::uint32_t gc = ContextFor(window, depth);
    if (gc == 0 || (depth != 24 && depth != 32) ||
        QImage::toPixelFormat(picture.format()).bitsPerPixel() != 32) {
        m_enabled = false;
        return false;
    }
    const QImage* source = &picture;
    const Segment* segment = SegmentOf(picture);
    if (segment == nullptr) {
        if (m_scratch.size() != picture.size() || m_scratch.format() != picture.format()) {
            // The old scratch is let go first, so that its segment is released before the new one
            // is attached.
            m_scratch = QImage();
            m_scratch = NewPicture(picture.width(), picture.height(), picture.format());
            if (m_scratch.isNull()) {
                m_enabled = false;
                return false;
            }
        }
        // Only the shown part is copied, as the server reads nothing else: with left 10 and width
        // 20, each row copies 80 bytes from offset 40. The rest of the scratch may be stale.
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            std::memcpy(m_scratch.scanLine(y) + shown.left() * 4,
                        picture.constScanLine(y) + shown.left() * 4,
                        static_cast<std::size_t>(shown.width()) * 4);
        }
        source = &m_scratch;
        segment = SegmentOf(m_scratch);
    }
    // The full size tells the server how the segment is laid out, and the same x and y serve as
    // source and destination. No completion event is requested, because the check already waits
    // for the server.
    xcb_generic_error_t* error = xcb_request_check(
        m_x->x,
        xcb_shm_put_image_checked(
            m_x->x, window, gc, static_cast<std::uint16_t>(source->width()),
            static_cast<std::uint16_t>(source->height()), static_cast<std::uint16_t>(shown.x()),
            static_cast<std::uint16_t>(shown.y()), static_cast<std::uint16_t>(shown.width()),
            static_cast<std::uint16_t>(shown.height()), static_cast<std::int16_t>(shown.x()),
            static_cast<std::int16_t>(shown.y()), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment->id,
            0));
    if (error != nullptr) {
        std::free(error);
        // This also makes Attach fail, so NewPicture returns null images from now on.
        m_enabled = false;
        return false;
    }
    return true;
}
