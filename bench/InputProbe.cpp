/*
 * Times fake key and mouse input from the request to the X server until its effect is on the
 * screen. Each input is queued in m_pending with its start time before it is sent; the event
 * filter marks the oldest unhandled entry when a matching event arrives, and Shown() turns handled
 * entries at the front into delays. The matching carries no identifier, so it relies on events
 * arriving in the order they were made. A second thread with its own connection can keep the
 * server busy meanwhile.
 */
#include "InputProbe.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputEvent>
#include <QWidget>
#include <memory>

namespace {

std::int64_t NowNs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

constexpr std::uint32_t kKeysymUp = 0xff52;
constexpr std::uint32_t kKeysymDown = 0xff54;

}  // namespace

// xcb_connect returns an object even when it fails, so the error must be asked for and the
// destructor can disconnect in either case. After an early return both key codes are still 0,
// which makes Ready() false, and no event filter is installed.
InputProbe::InputProbe(const std::string& display) : m_display(display) {
    m_x = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_x) != 0) {
        return;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_x, &xcb_test_id);
    if (xtest == nullptr || !xtest->present) {
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    m_keycodeUp = Keycode(kKeysymUp);
    m_keycodeDown = Keycode(kKeysymDown);
    qApp->installEventFilter(this);
}

InputProbe::~InputProbe() {
    // The thread must be joined before m_load is destroyed, since destroying a joinable
    // std::thread ends the program.
    LoadTheServer(false);
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
    xcb_disconnect(m_x);
}

// The mapping is one flat table with keysyms_per_keycode entries for each key code. With first = 8
// and 7 entries per code, a match at index 721 is code 103 of the table, so key code 111. 0 means
// not found; X key codes start at 8.
std::uint8_t InputProbe::Keycode(std::uint32_t keysym) const {
    const xcb_setup_t* setup = xcb_get_setup(m_x);
    const std::uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
        xcb_get_keyboard_mapping_reply(
            m_x, xcb_get_keyboard_mapping(m_x, first, static_cast<std::uint8_t>(count)), nullptr),
        &free);
    if (map == nullptr) {
        return 0;
    }
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code) {
        for (int i = 0; i < map->keysyms_per_keycode; ++i) {
            if (syms[code * map->keysyms_per_keycode + i] == keysym) {
                return static_cast<std::uint8_t>(first + code);
            }
        }
    }
    return 0;
}

// Only queues the request, so callers must flush. For motion, detail 0 means absolute coordinates,
// measured from the root window.
void InputProbe::Fake(std::uint8_t type, std::uint8_t detail, int x, int y) {
    xcb_test_fake_input(m_x, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : 0,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
}

void InputProbe::Focus(QWidget* window) {
    xcb_set_input_focus(m_x, XCB_INPUT_FOCUS_POINTER_ROOT,
                        static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(m_x);
}

void InputProbe::PressArrow(bool up) {
    const std::uint8_t code = up ? m_keycodeUp : m_keycodeDown;
    m_pending.push_back({NowNs()});
    Fake(XCB_KEY_PRESS, code);
    Fake(XCB_KEY_RELEASE, code);
    xcb_flush(m_x);
}

void InputProbe::Click(QWidget* button) {
    const QPoint centre = button->mapToGlobal(button->rect().center());
    // The pointer must be over the button before the press. The move is not queued in m_pending,
    // as the event filter counts no motion.
    Fake(XCB_MOTION_NOTIFY, 0, centre.x(), centre.y());
    m_pending.push_back({NowNs()});
    Fake(XCB_BUTTON_PRESS, 1);
    Fake(XCB_BUTTON_RELEASE, 1);
    xcb_flush(m_x);
}

// A key press or a button release (a toolbar button acts on release) reaching
// a widget is the application handling the oldest input not yet handled; an
// event passed on to the parent keeps its X time stamp and counts once.
bool InputProbe::eventFilter(QObject* object, QEvent* event) {
    const bool input =
        event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease;
    if (!input || !object->isWidgetType() || !event->spontaneous()) {
        return false;
    }
    const auto stamp = static_cast<QInputEvent*>(event)->timestamp();
    if (stamp != m_lastStamp) {
        m_lastStamp = stamp;
        for (Pending& p : m_pending) {
            if (!p.handled) {
                p.handled = true;
                p.handledNs = NowNs();
                m_handledDelays.push_back((p.handledNs - p.madeNs) / 1e6);
                break;
            }
        }
    }
    return false;
}

void InputProbe::Shown() {
    const std::int64_t now = NowNs();
    // Stops at the first unhandled input. Inputs made at 10 and 14 ms and both handled before a
    // picture at 30 ms give 20 and 16.
    while (!m_pending.empty() && m_pending.front().handled) {
        m_delays.push_back((now - m_pending.front().madeNs) / 1e6);
        m_pending.erase(m_pending.begin());
    }
}

void InputProbe::LoadTheServer(bool on) {
    if (!on) {
        // Cleared before the join, or the loop would keep running and the join would not return.
        m_loading = false;
        if (m_load.joinable()) {
            m_load.join();
        }
        return;
    }
    if (m_loading.exchange(true)) {
        return;
    }
    m_load = std::thread([this] {
        xcb_connection_t* x = xcb_connect(m_display.c_str(), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        while (m_loading && xcb_connection_has_error(x) == 0) {
            // Waiting for each reply keeps one request under way at a time, and m_loading is read
            // again between images.
            free(xcb_get_image_reply(
                x,
                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                              screen->width_in_pixels, screen->height_in_pixels, ~0u),
                nullptr));
        }
        xcb_disconnect(x);
    });
}
