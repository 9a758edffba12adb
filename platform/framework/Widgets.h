// The Qt widgets behind the framework's windows. Private to the framework:
// they turn Qt's events into the window messages the application handles.
// User-interface thread only.
#pragma once

#include <functional>
#include <utility>

#include <QImage>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include "platform/base/AfxTypes.h"
#include "platform/framework/present/Presenter.h"

class CCmdTarget;
class CWnd;
class QAction;

// The Qt property on a menu or toolbar QAction that holds its command identifier.
inline constexpr const char* kCommandProperty = "tonescribeCommand";

// Runs the update handler of `action`'s command along `route` and shows its
// result on the action: enabled or not, and the check mark when the handler
// set one. Menus before they open and the toolbar at idle time both use it.
// Actions without a command are left alone.
void UpdateCommandAction(QAction* action, CCmdTarget* route);
// Whether UpdateCommandAction is setting a check mark now: the action's
// toggled signal is then the update's, not a user's.
bool IsUpdatingCommandActions();

// Receives a window's Qt timer events.
class WindowBridge : public QObject {
  public:
    explicit WindowBridge(CWnd* window) : m_window(window) {}

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    CWnd* m_window;
};

// A frame window: its close box becomes WM_CLOSE, which the frame handles.
// Where it accepts dropped files (CWnd::DragAcceptFiles), a file dropped on
// it is opened as the document (the application's OpenDocumentFile), after
// the drop has ended, as the desktop's drop of files on a window does.
class FrameWidget : public QMainWindow {
  public:
    explicit FrameWidget(CWnd* window) : m_window(window) {}
    void Detach() { m_window = nullptr; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    CWnd* m_window;
};

// A drawing window: keeps its client picture, paints it opaque, never erases
// on its own, takes the keyboard focus and passes keys on as WM_KEYDOWN
// (but Tab and Shift+Tab, which move the focus along the window).
//
// Where the window system has a Presenter (present/Presenter.h) the picture
// goes to the screen straight from the memory it was drawn in, on every
// change and on every expose: on X11 the view is a native window Qt leaves
// out of its backing store, on Wayland a subsurface of ours covers it.
// Elsewhere, or should the presenter refuse, Qt paints it: a copy of the
// picture into the window's backing store.
class ViewWidget : public QWidget {
  public:
    explicit ViewWidget(CWnd* window);
    ~ViewWidget() override;
    void Detach() { m_window = nullptr; }
    QImage& Surface() { return m_surface; }
    // The picture changed outside a paint: show it.
    void SurfaceChanged();
    // Whether the picture is shown from shared memory (for tests).
    bool ShownDirectly() const { return m_presenter != nullptr; }
    // Called each time the picture has been put on the screen, whichever
    // way (for measurements); empty: nothing.
    void SetShownHook(std::function<void()> hook) { m_shown = std::move(hook); }
    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Whether the presenter shows this view as a native window Qt must not
    // paint.
    bool OnScreen() const { return m_presenter != nullptr && m_presenter->PaintsOnScreen(); }
    // Shows the part (logical pixels) of the picture through the presenter;
    // false when it cannot (a refusal for good hands the view back to Qt's
    // painting).
    bool Show(const QRect& part);
    // `part` (logical pixels) in the surface's own pixels, rounded outwards.
    QRect DevicePixels(const QRect& part) const;

    CWnd* m_window;
    QImage m_surface;
    Presenter* m_presenter = nullptr;  // null: Qt paints the view
    std::function<void()> m_shown;
};

// The virtual-key code of a Qt key, or 0 for keys that have none here.
UINT VirtualKeyFromQt(int qtKey);
// MK_* bits of Qt keyboard modifiers.
UINT KeyFlagsFromQt(Qt::KeyboardModifiers modifiers);
