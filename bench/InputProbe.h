// InputProbe — presses keys and clicks buttons the way a user does, through
// the X server (the XTEST extension on a connection of its own), and measures
// how long each takes to show: from the moment the X server is asked to make
// the input until the first picture of the view put on the screen after the
// application has handled it.
//
// Used by app_measure on its private Xvfb. User-interface thread only; the
// application's event loop must run between calls (Press and Click return at
// once, and the figures come as the events arrive).
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct xcb_connection_t;
class QWidget;

class InputProbe : public QObject {
  public:
    // Connects to `display` (":N"); Ready() says whether XTEST is there.
    explicit InputProbe(const std::string& display);
    ~InputProbe() override;
    bool Ready() const { return m_keycodeUp != 0; }

    // Gives `window` the X keyboard focus (there is no window manager).
    void Focus(QWidget* window);
    // Presses and releases the arrow key Up or Down.
    void PressArrow(bool up);
    // Clicks the middle of `button` with the first mouse button.
    void Click(QWidget* button);
    // The view put a picture on the screen (from its shown hook).
    void Shown();
    // Starts or stops another client reading the whole screen back over and
    // over, as a screen recorder does: an X server with work of its own.
    void LoadTheServer(bool on);
    // Whether every input made has shown (or, with `handledOnly`, been
    // handled: a paused view shows nothing new).
    bool Settled(bool handledOnly = false) const {
        return m_pending.empty() || (handledOnly && m_pending.back().handled);
    }
    // Drops what is still waiting to show.
    void Clear() { m_pending.clear(); }

    // Delays from input to screen, in ms, in the order made; and from input
    // to the application handling it.
    const std::vector<double>& Delays() const { return m_delays; }
    const std::vector<double>& HandledDelays() const { return m_handledDelays; }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    struct Pending {
        std::int64_t madeNs;
        bool handled = false;
        std::int64_t handledNs = 0;
    };
    void Fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);
    std::uint8_t Keycode(std::uint32_t keysym) const;

    xcb_connection_t* m_x = nullptr;
    std::uint32_t m_root = 0;
    std::uint8_t m_keycodeUp = 0;
    std::uint8_t m_keycodeDown = 0;
    std::vector<Pending> m_pending;  // made, oldest first
    std::vector<double> m_delays;
    std::vector<double> m_handledDelays;
    std::uint64_t m_lastStamp = 0;  // of the last input counted
    std::string m_display;
    std::thread m_load;
    std::atomic<bool> m_loading{false};
};
