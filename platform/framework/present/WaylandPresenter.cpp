#include "platform/framework/present/WaylandPresenter.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi/PictureMemory.h"

namespace {
constexpr std::size_t kMostBuffers = 2;  // per view: the one shown, and the next
// Pictures of one size at most in our buffers: the one on screen, the one
// being drawn, one the compositor has not yet released, and a spare; more
// (someone keeping old frames) come from the heap.
constexpr std::size_t kMostPooled = 4;
}  // namespace

struct WaylandPresenter::Wayland {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_display* wrapped = nullptr;  // the display, its new objects on `queue`
    wl_compositor* compositor = nullptr;
    wl_subcompositor* subcompositor = nullptr;
    wl_shm* shm = nullptr;
};

// One shared-memory buffer: a view's copy of a frame, or (pooled) the memory
// a picture is drawn in.
struct WaylandPresenter::Buffer {
    WaylandPresenter* owner = nullptr;  // null once the presenter has gone
    wl_buffer* buffer = nullptr;        // null once the presenter has gone
    void* memory = nullptr;
    std::size_t bytes = 0;
    QSize size;
    bool busy = false;    // attached, not released by the compositor yet
    bool leased = false;  // pooled: a picture is made in it
    QImage held;          // pooled: the picture, kept while the compositor reads it

    Buffer() = default;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() {
        DropProtocolObject();
        munmap(memory, bytes);
    }
    void DropProtocolObject() {
        if (buffer != nullptr) {
            wl_buffer_destroy(buffer);
            buffer = nullptr;
        }
    }
    // The compositor no longer reads it. Dropping the held picture may end
    // its lease (EndLease) when nobody else holds it.
    static void Released(void* data, wl_buffer* /*buffer*/) {
        auto* self = static_cast<Buffer*>(data);
        self->busy = false;
        self->held = QImage();
    }
};

struct WaylandPresenter::Target {
    wl_surface* parent = nullptr;
    wl_surface* surface = nullptr;
    wl_subsurface* subsurface = nullptr;
    QPoint at{-1, -1};
    QSize opaque;  // the buffer size the opaque region was set for
    std::vector<std::unique_ptr<Buffer>> buffers;
    // The last picture that had to be copied, kept until the next frame: the
    // drawing surface would otherwise recycle its memory for the next frame
    // (it reuses a picture nobody else holds) and never ask for one of our
    // buffers again, so every frame after a stall would be copied.
    QImage copiedLast;

    ~Target() {
        buffers.clear();
        if (subsurface != nullptr) {
            wl_subsurface_destroy(subsurface);
        }
        if (surface != nullptr) {
            wl_surface_destroy(surface);
        }
    }
};

namespace {
// The compositor's surfaces must take buffer scales and damage in buffer
// pixels (version 4).
constexpr uint32_t kCompositorVersion = 4;

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
    auto** found = static_cast<void**>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 &&
        version >= kCompositorVersion) {
        found[0] = wl_registry_bind(registry, name, &wl_compositor_interface, kCompositorVersion);
    } else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0) {
        found[1] = wl_registry_bind(registry, name, &wl_subcompositor_interface, 1);
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        found[2] = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

QPlatformNativeInterface* Native() {
    return QGuiApplication::platformNativeInterface();
}
}  // namespace

namespace {
WaylandPresenter* g_presenter = nullptr;
bool g_tried = false;  // made once at most: never again after the quit
}  // namespace

WaylandPresenter* WaylandPresenter::Instance() {
    if (g_tried) {
        return g_presenter;
    }
    g_tried = true;
    const char* present = std::getenv("TONESCRIBE_PRESENT");
    if ((present != nullptr && std::strcmp(present, "qt") == 0) ||
        QGuiApplication::platformName() != QLatin1String("wayland")) {
        return nullptr;
    }
    auto* made = new WaylandPresenter();
    if (!made->Start()) {
        delete made;
        return nullptr;
    }
    g_presenter = made;
    PictureMemory::Install([made](int width, int height, QImage::Format format) {
        return made->NewPicture(width, height, format);
    });
    // Everything of ours goes before Qt closes its connection; views that
    // outlive it paint the Qt way, and new pictures come from the heap.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        PictureMemory::Install({});
        delete g_presenter;
        g_presenter = nullptr;
    });
    return g_presenter;
}

WaylandPresenter::WaylandPresenter() : m_wl(std::make_unique<Wayland>()) {}

bool WaylandPresenter::Start() {
    Wayland& w = *m_wl;
    w.display = static_cast<wl_display*>(Native()->nativeResourceForIntegration("wl_display"));
    if (w.display == nullptr) {
        return false;
    }
    w.queue = wl_display_create_queue(w.display);
    w.wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(w.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(w.wrapped), w.queue);
    wl_registry* registry = wl_display_get_registry(w.wrapped);
    void* found[3] = {nullptr, nullptr, nullptr};
    wl_registry_add_listener(registry, &kRegistryListener, found);
    const bool answered = wl_display_roundtrip_queue(w.display, w.queue) >= 0;
    // The globals are bound: the registry (and its listener's pointer into
    // this frame) goes now, before any later announcement could reach it.
    wl_registry_destroy(registry);
    if (!answered) {
        return false;
    }
    w.compositor = static_cast<wl_compositor*>(found[0]);
    w.subcompositor = static_cast<wl_subcompositor*>(found[1]);
    w.shm = static_cast<wl_shm*>(found[2]);
    return w.compositor != nullptr && w.subcompositor != nullptr && w.shm != nullptr;
}

WaylandPresenter::~WaylandPresenter() {
    m_targets.clear();
    // Pictures still drawn in pooled buffers keep their memory (their
    // clean-up frees it); the protocol objects go now, with the connection's
    // other objects of ours. Dropping the held picture first may end the
    // buffer's own lease while it still has its owner.
    for (auto& [first, buffer] : m_pool) {
        buffer->held = QImage();
        buffer->owner = nullptr;
        buffer->DropProtocolObject();
        if (buffer->leased) {
            (void)buffer.release();
        }
    }
    m_pool.clear();
    Wayland& w = *m_wl;
    if (w.shm != nullptr) {
        wl_shm_destroy(w.shm);
    }
    if (w.subcompositor != nullptr) {
        wl_subcompositor_destroy(w.subcompositor);
    }
    if (w.compositor != nullptr) {
        wl_compositor_destroy(w.compositor);
    }
    if (w.wrapped != nullptr) {
        wl_proxy_wrapper_destroy(w.wrapped);
    }
    if (w.queue != nullptr) {
        wl_event_queue_destroy(w.queue);
    }
    if (w.display != nullptr) {
        wl_display_flush(w.display);
    }
}

WaylandPresenter::Target* WaylandPresenter::TargetFor(QWidget* view) {
    QWindow* window = view->window()->windowHandle();
    if (window == nullptr) {
        return nullptr;
    }
    auto* parent = static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", window));
    if (parent == nullptr) {
        return nullptr;  // not mapped yet
    }
    auto& slot = m_targets[view];
    if (slot != nullptr && slot->parent != parent) {
        slot.reset();  // the window was made anew
    }
    if (slot == nullptr) {
        Wayland& w = *m_wl;
        auto target = std::make_unique<Target>();
        target->parent = parent;
        target->surface = wl_compositor_create_surface(w.compositor);
        target->subsurface =
            wl_subcompositor_get_subsurface(w.subcompositor, target->surface, parent);
        wl_subsurface_set_desync(target->subsurface);
        // No input: the pointer and the keys stay Qt's widget's.
        wl_region* none = wl_compositor_create_region(w.compositor);
        wl_surface_set_input_region(target->surface, none);
        wl_region_destroy(none);
        slot = std::move(target);
    }
    return slot.get();
}

WaylandPresenter::Buffer* WaylandPresenter::FreeBuffer(Target& target) {
    for (auto& b : target.buffers) {
        if (!b->busy) {
            return b.get();
        }
    }
    return nullptr;
}

std::unique_ptr<WaylandPresenter::Buffer> WaylandPresenter::MakeBuffer(const QSize& size) {
    static const wl_buffer_listener listener = {&Buffer::Released};
    const int stride = size.width() * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride) * size.height();
    const int fd = memfd_create("tonescribe-frame", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    void* memory = ftruncate(fd, static_cast<off_t>(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(m_wl->shm, fd, static_cast<int32_t>(bytes));
    auto made = std::make_unique<Buffer>();
    made->owner = this;
    made->buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride,
                                             WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);  // the pool holds the memory, and the mapping ours
    made->memory = memory;
    made->bytes = bytes;
    made->size = size;
    wl_buffer_add_listener(made->buffer, &listener, made.get());
    return made;
}

QImage WaylandPresenter::NewPicture(int width, int height, QImage::Format format) {
    if (format != QImage::Format_RGB32 || width <= 0 || height <= 0 || width > 32767 ||
        height > 32767) {
        return QImage();
    }
    Wayland& w = *m_wl;
    wl_display_dispatch_queue_pending(w.display, w.queue);  // buffers released since
    const QSize size(width, height);
    Buffer* chosen = nullptr;
    std::size_t ofThisSize = 0;
    for (auto it = m_pool.begin(); it != m_pool.end();) {
        Buffer& b = *it->second;
        const bool idle = !b.leased && !b.busy;
        // Idle buffers of an older size are done with, and so is a second
        // idle one of this size: one was made while the compositor was slow
        // to release, and steady drawing needs only the one it takes now.
        if (idle && (b.size != size || chosen != nullptr)) {
            it = m_pool.erase(it);
            continue;
        }
        if (b.size == size) {
            ++ofThisSize;
            if (idle) {
                chosen = &b;
            }
        }
        ++it;
    }
    if (chosen == nullptr) {
        if (ofThisSize >= kMostPooled) {
            return QImage();
        }
        std::unique_ptr<Buffer> made = MakeBuffer(size);
        if (made == nullptr) {
            return QImage();
        }
        chosen = made.get();
        m_pool.emplace(chosen->memory, std::move(made));
    }
    chosen->leased = true;
    return QImage(static_cast<uchar*>(chosen->memory), width, height,
                  static_cast<qsizetype>(width) * 4, format, &WaylandPresenter::EndLease, chosen);
}

void WaylandPresenter::EndLease(void* info) {
    auto* buffer = static_cast<Buffer*>(info);
    buffer->leased = false;
    if (buffer->owner == nullptr) {
        delete buffer;  // the presenter has gone: nothing else holds it
    }
}

WaylandPresenter::Buffer* WaylandPresenter::PooledBufferOf(const QImage& picture) const {
    const auto found = m_pool.find(picture.constBits());
    if (found == m_pool.end()) {
        return nullptr;
    }
    Buffer* buffer = found->second.get();
    const bool whole = picture.size() == buffer->size &&
                       picture.bytesPerLine() == static_cast<qsizetype>(buffer->size.width()) * 4;
    return whole ? buffer : nullptr;
}

bool WaylandPresenter::Present(QWidget* view, const QImage& picture, const QRect& part) {
    if (view == nullptr || picture.isNull() || picture.format() != QImage::Format_RGB32) {
        return false;
    }
    Target* target = TargetFor(view);
    if (target == nullptr) {
        return false;
    }
    wl_display_dispatch_queue_pending(m_wl->display, m_wl->queue);  // buffers released since
    Place(*target, view);
    bool refused = false;
    Buffer* shown = BufferFor(*target, picture, refused);
    if (shown == nullptr) {
        // Refused: memory. Otherwise all held (the compositor is slow to
        // release): this frame is skipped rather than waited for, so that a
        // stalled compositor never stops the user interface; the next frame
        // will find one.
        return !refused;
    }
    Commit(*target, *shown, picture, part);
    return true;
}

void WaylandPresenter::Place(Target& target, QWidget* view) {
    // Where the view is in its window's surface: past the decorations.
    QWindow* window = view->window()->windowHandle();
    const QPoint at = view->mapTo(view->window(), QPoint(0, 0)) +
                      QPoint(window->frameMargins().left(), window->frameMargins().top());
    if (at != target.at) {
        wl_subsurface_set_position(target.subsurface, at.x(), at.y());
        target.at = at;
        wl_surface_commit(target.parent);  // a subsurface moves with its parent's state
    }
}

WaylandPresenter::Buffer* WaylandPresenter::BufferFor(Target& target, const QImage& picture,
                                                      bool& refused) {
    const QSize size = picture.size();
    if (Buffer* pooled = PooledBufferOf(picture)) {
        // Drawn in a buffer of ours: shown as it is, and kept from writers
        // until the compositor lets it go.
        pooled->held = picture;
        target.copiedLast = QImage();
        // Copies of a view's earlier frames are done with.
        std::erase_if(target.buffers, [](const std::unique_ptr<Buffer>& b) { return !b->busy; });
        return pooled;
    }
    target.copiedLast = picture;
    // Buffers of an older size go once the compositor lets them go.
    std::erase_if(target.buffers, [&size](const std::unique_ptr<Buffer>& b) {
        return b->size != size && !b->busy;
    });
    Buffer* copy = FreeBuffer(target);
    if (copy == nullptr && target.buffers.size() < kMostBuffers) {
        std::unique_ptr<Buffer> made = MakeBuffer(size);
        if (made == nullptr) {
            refused = true;
            return nullptr;
        }
        copy = made.get();
        target.buffers.push_back(std::move(made));
    }
    if (copy == nullptr) {
        return nullptr;
    }
    // The whole picture: the buffer may hold an older frame.
    ++m_copied;
    const auto rowBytes = static_cast<std::size_t>(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(static_cast<unsigned char*>(copy->memory) + rowBytes * y,
                    picture.constScanLine(y), rowBytes);
    }
    return copy;
}

void WaylandPresenter::Commit(Target& target, Buffer& shown, const QImage& picture,
                              const QRect& part) {
    Wayland& w = *m_wl;
    const QSize size = picture.size();
    shown.busy = true;
    const int scale =
        qRound(picture.devicePixelRatio()) > 0 ? qRound(picture.devicePixelRatio()) : 1;
    wl_surface_set_buffer_scale(target.surface, scale);
    if (target.opaque != size) {
        // Opaque all over: the compositor then composites nothing beneath
        // it (the window's own surface there) on every frame.
        wl_region* opaque = wl_compositor_create_region(w.compositor);
        wl_region_add(opaque, 0, 0, size.width() / scale, size.height() / scale);
        wl_surface_set_opaque_region(target.surface, opaque);
        wl_region_destroy(opaque);
        target.opaque = size;
    }
    wl_surface_attach(target.surface, shown.buffer, 0, 0);
    wl_surface_damage_buffer(target.surface, part.x(), part.y(), part.width(), part.height());
    wl_surface_commit(target.surface);
    wl_display_flush(w.display);
}

std::size_t WaylandPresenter::Buffers() const {
    std::size_t held = m_pool.size();
    for (const auto& [view, target] : m_targets) {
        held += target->buffers.size();
    }
    return held;
}

void WaylandPresenter::Forget(QWidget* view) {
    m_targets.erase(view);
    if (m_wl->display != nullptr) {
        wl_display_flush(m_wl->display);
    }
}
