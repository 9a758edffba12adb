// CWnd — a window: a handle, a Qt widget, a message table, timers, and (for
// windows that draw, such as views) a client-area picture.
//
// Messages reach a window through SendMessage (synchronous) or, from any
// thread, PostMessage. WindowProc looks the message up in the window's message
// table; what the table does not handle goes to DefWindowProc, which discards
// it (WM_CLOSE destroys the window; WM_ERASEBKGND fills the client area
// white). WM_COMMAND is routed through OnCmdMsg. Keys, timer ticks, paints and
// commands from Qt become MSGs that pass the application's PreTranslateMessage
// first (AfxDeliverMessage), exactly as posted messages do.
//
// Handles are never reused: a message for a destroyed window is discarded.
// Everything but PostMessage is for the user-interface thread only.
#pragma once

#include <map>
#include <memory>

#include "platform/base/AfxTypes.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/framework/CCmdTarget.h"
#include "platform/gdi/DrawingSurface.h"

class CDC;
class QImage;
class QWidget;
class WindowBridge;

class CWnd : public CCmdTarget, public DrawingSurface {
    DECLARE_DYNAMIC(CWnd)

  public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The live window of `hwnd`, or null.
    static CWnd* FromHandle(HWND hwnd);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The client rectangle, origin (0, 0).
    void GetClientRect(CRect* rect) const;
    // A point of the client area, in the screen's coordinates (unchanged
    // without a window).
    void ClientToScreen(POINT* point) const;
    // Starts (or, for an identifier already running, restarts) a timer that
    // delivers WM_TIMER with wParam = id every `elapseMs`. Callbacks are not
    // supported: pass null. Returns id, or 0 without a window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* callback);
    BOOL KillTimer(UINT_PTR id);
    // The number of running timers (for tests of the watchdog's uniqueness).
    int TimerCount() const { return static_cast<int>(m_timers.size()); }

    BOOL ShowWindow(int command);
    // Whether files dropped on the window are taken (a frame opens the first
    // as the document: Widgets.h's FrameWidget).
    void DragAcceptFiles(BOOL accept = TRUE);
    // Paints now what is invalid.
    void UpdateWindow();
    // Marks the whole client area for painting (with erasing when `erase`).
    void Invalidate(BOOL erase = TRUE);
    void SetWindowText(const char* text);
    CString GetWindowText() const;
    // What assistive technology (a screen reader, through Qt's accessibility
    // and AT-SPI) says the window is, and what it shows, in words. Each call
    // that changes the text tells listening screen readers.
    void SetAccessibleName(const char* text);
    void SetAccessibleDescription(const char* text);
    // The hint shown when the pointer rests on the window.
    void SetToolTipText(const char* text);
    BOOL IsWindowVisible() const;

    // Destroys the widget: WM_DESTROY to this window and then its children,
    // then PostNcDestroy. Returns FALSE when there is no window.
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL PreTranslateMessage(MSG* msg);

    // The Qt widget, or null. For the framework and tests.
    QWidget* Widget() const { return m_pWidget; }

    QImage* SurfaceImage() override;
    void SurfaceChanged() override;

    // Called by the widget when Qt asks it to paint (framework use).
    void PaintNow();
    // Called by the bridge when a Qt timer fires (framework use).
    void OnQtTimer(int qtTimerId);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled.
    LRESULT Default();
    // Runs after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy() {}

    // The default handlers that derived handlers pass on to.
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void OnClose();

    // Gives the window its widget (owned by Qt's parent chain or by this
    // window, as `ownsWidget` says) and a handle.
    void AttachWidget(QWidget* widget, bool ownsWidget);
    // Sends WM_CREATE; destroys the window again when the handler says -1.
    bool SendCreate(CREATESTRUCT& cs);

    QWidget* m_pWidget = nullptr;
    bool m_bOwnsWidget = false;
    bool m_bEraseNeeded = true;
    bool m_bPaintNeeded = true;

  private:
    void ForgetHandleAndWidget();

    MSG m_current;
    // Cleared by the destructor: a handler may destroy its own window.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<WindowBridge> m_bridge;
    std::map<UINT_PTR, int> m_timers;  // id -> Qt timer id
};

// Delivers a message as the application's loop does: the application's
// PreTranslateMessage first, unless a modal loop (a message box, a file
// dialog) is running inside it; then the window's WindowProc. A message for
// a window that no longer exists is dropped unseen.
void AfxDeliverMessage(MSG& msg);
// Delivers command `id` to `window` (a menu item or a toolbar button).
void AfxDeliverCommand(CWnd* window, UINT id);
// Dispatches to the message's window without pre-translation; discards a
// message whose window is gone.
LRESULT AfxDispatchMessage(const MSG& msg);

// Window-message entries of a message table (see CCmdTarget.h). Each entry's
// handler gets the window as `self` (its own class) and the message's `w`
// and `l`; the statements after the message are its body.
#define AFX_WM_ENTRY(message, ...)                                                             \
    {message,                                                                                  \
     0,                                                                                        \
     0,                                                                                        \
     [](CCmdTarget* target, [[maybe_unused]] WPARAM w, [[maybe_unused]] LPARAM l) -> LRESULT { \
         [[maybe_unused]] auto* self = static_cast<ThisClass*>(target);                        \
         __VA_ARGS__;                                                                          \
     },                                                                                        \
     nullptr,                                                                                  \
     nullptr},

#define ON_WM_CREATE() \
    AFX_WM_ENTRY(WM_CREATE, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l)))
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, self->OnDestroy(); return 0)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(w)); return 0)
#define ON_WM_KEYDOWN()                                                                           \
    AFX_WM_ENTRY(WM_KEYDOWN, self->OnKeyDown(static_cast<UINT>(w), static_cast<UINT>(l & 0xFFFF), \
                                             static_cast<UINT>((l >> 16) & 0xFFFF));              \
                 return 0)
#define ON_WM_ERASEBKGND() \
    AFX_WM_ENTRY(WM_ERASEBKGND, return self->OnEraseBkgnd(reinterpret_cast<CDC*>(w)))
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, self->OnPaint(); return 0)
// OnContextMenu(CWnd* window, POINT screen): the right mouse button on
// `window`, at `screen` coordinates; the menu key or Shift+F10, at (-1, -1).
#define ON_WM_CONTEXTMENU()                                                              \
    AFX_WM_ENTRY(WM_CONTEXTMENU, POINT at; at.x = static_cast<std::int16_t>(l & 0xFFFF); \
                 at.y = static_cast<std::int16_t>((l >> 16) & 0xFFFF);                   \
                 self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(w)), at); return 0)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, self->OnClose(); return 0)
