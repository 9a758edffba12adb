/*
 * Keeps a registry from handle to window, through which posted messages, timer ticks, paints and
 * commands find their target. These become a MSG that passes AfxDeliverMessage,
 * AfxDispatchMessage, SendMessage and WindowProc, which picks the table's handler or
 * DefWindowProc. WindowProc holds the message in m_current, and the base handlers read it back
 * through Default. AttachWidget supplies the handle and the timer bridge, so it must come before
 * messages and timers. DestroyWindow takes these down in a fixed order and may end with the object
 * deleting itself.
 */
#include "platform/framework/CWnd.h"

#include <QApplication>
#include <QImage>
#include <QThread>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

#include "platform/base/MessageQueue.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/MessagePump.h"
#include "platform/framework/Widgets.h"
#include "platform/gdi/CPaintDC.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

std::unordered_map<HWND, CWnd*>& Windows() {
    static std::unordered_map<HWND, CWnd*> windows;
    return windows;
}

// The counter is raised before use, so the first handle is 0x10010 and the next 0x10020. It has no
// lock and relies on windows being made on one thread.
HWND NewHandle() {
    static std::uintptr_t next = 0x10000;
    next += 0x10;
    return reinterpret_cast<HWND>(next);
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    *m_alive = false;
    // The widget is detached while it still exists, so that deleting it cannot call back into a
    // half-destroyed window. After DestroyWindow m_pWidget is null and nothing is left to do here.
    ForgetHandleAndWidget();
    if (m_bOwnsWidget) {
        delete m_pWidget;
    }
}

void CWnd::ForgetHandleAndWidget() {
    if (m_hWnd != nullptr) {
        Windows().erase(m_hWnd);
        m_hWnd = nullptr;
    }
    // The widget may outlive this window for a moment (deleteLater): it must
    // not call back into it.
    if (auto* frame = dynamic_cast<FrameWidget*>(m_pWidget)) {
        frame->Detach();
    }
    if (auto* view = dynamic_cast<ViewWidget*>(m_pWidget)) {
        view->Detach();
    }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    const auto it = Windows().find(hwnd);
    return it != Windows().end() ? it->second : nullptr;
}

void CWnd::AttachWidget(QWidget* widget, bool ownsWidget) {
    MessagePump::Install();
    m_pWidget = widget;
    m_bOwnsWidget = ownsWidget;
    m_hWnd = NewHandle();
    Windows()[m_hWnd] = this;
    m_bridge = std::make_unique<WindowBridge>(this);
}

bool CWnd::SendCreate(CREATESTRUCT& cs) {
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // PostNcDestroy may delete this object inside the call, so no member is touched
        // afterwards, and a caller that gets false must not count on the window still existing.
        DestroyWindow();
        return false;
    }
    return true;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler can send further messages to the same window, so the outer one is put back
    // afterwards. If a WM_KEYDOWN handler sends WM_ERASEBKGND and then calls Default, Default must
    // see WM_KEYDOWN again.
    const MSG saved = m_current;
    // This copy of the shared flag outlives the object: when a handler deletes the window,
    // m_current is gone and must not be written.
    const std::shared_ptr<bool> alive = m_alive;
    m_current.hwnd = m_hWnd;
    m_current.message = message;
    m_current.wParam = wParam;
    m_current.lParam = lParam;
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        result = OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    } else if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message)) {
        result = entry->pfnMessage(this, wParam, lParam);
    } else {
        result = DefWindowProc(message, wParam, lParam);
    }
    if (*alive) {
        m_current = saved;
    }
    return result;
}

void AfxDeliverCommand(CWnd* window, UINT id) {
    if (window == nullptr || window->m_hWnd == nullptr) {
        return;
    }
    MSG msg;
    msg.hwnd = window->m_hWnd;
    msg.message = WM_COMMAND;
    msg.wParam = id;
    AfxDeliverMessage(msg);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    return OnCmdMsg(static_cast<UINT>(wParam & 0xFFFF), CN_COMMAND, nullptr);
}

// Meaningful only while WindowProc is handling a message. It replays m_current, so the base
// handlers ignore their arguments: passing another dc to OnEraseBkgnd still fills the original
// one.
LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_ERASEBKGND: {
            CDC* dc = reinterpret_cast<CDC*>(wParam);
            CRect rect;
            GetClientRect(&rect);
            if (dc != nullptr) {
                dc->FillSolidRect(rect, 0xFFFFFF);
            }
            return 1;
        }
        default:
            // Zero also lets creation go on: an unhandled WM_CREATE does not yield the -1 that
            // SendCreate looks for.
            return 0;  // discarded
    }
}

int CWnd::OnCreate(LPCREATESTRUCT /*cs*/) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnTimer(UINT_PTR /*id*/) {
    Default();
}
void CWnd::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC* /*dc*/) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnClose() {
    Default();
}

void CWnd::GetClientRect(CRect* rect) const {
    if (rect == nullptr) {
        return;
    }
    if (m_pWidget == nullptr) {
        rect->SetRectEmpty();
        return;
    }
    QWidget* area = m_pWidget;
    // A main window's own size includes its menu bar and toolbars, so the central widget is
    // measured instead. If that is 800 x 560, the result is (0, 0, 800, 560).
    if (auto* frame = dynamic_cast<QMainWindow*>(m_pWidget); frame && frame->centralWidget()) {
        area = frame->centralWidget();
    }
    rect->SetRect(0, 0, area->width(), area->height());
}

void CWnd::ClientToScreen(POINT* point) const {
    if (point == nullptr || m_pWidget == nullptr) {
        return;
    }
    QWidget* area = m_pWidget;
    if (auto* frame = dynamic_cast<QMainWindow*>(m_pWidget); frame && frame->centralWidget()) {
        area = frame->centralWidget();
    }
    const QPoint global = area->mapToGlobal(QPoint(point->x, point->y));
    point->x = global.x();
    point->y = global.y();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void* /*callback*/) {
    if (m_bridge == nullptr) {
        return 0;
    }
    // Without this, a second SetTimer for the same id would leave the first Qt timer running with
    // no entry to stop it by. If the new start fails, the old timer is gone too.
    KillTimer(id);
    const int qtId = m_bridge->startTimer(static_cast<int>(elapseMs));
    if (qtId == 0) {
        return 0;
    }
    m_timers[id] = qtId;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end() || m_bridge == nullptr) {
        return FALSE;
    }
    m_bridge->killTimer(it->second);
    m_timers.erase(it);
    return TRUE;
}

void CWnd::OnQtTimer(int qtTimerId) {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == qtTimerId) {
            MSG msg;
            msg.hwnd = m_hWnd;
            msg.message = WM_TIMER;
            msg.wParam = id;
            AfxDeliverMessage(msg);
            // The handler may have killed this timer or destroyed the window, so the loop ends
            // without touching the map again.
            return;
        }
    }
}

void CWnd::DragAcceptFiles(BOOL accept) {
    if (m_pWidget != nullptr) {
        m_pWidget->setAcceptDrops(accept != FALSE);
    }
}

BOOL CWnd::ShowWindow(int command) {
    if (m_pWidget == nullptr) {
        return FALSE;
    }
    const bool wasVisible = m_pWidget->isVisible();
    m_pWidget->setVisible(command != SW_HIDE);
    return wasVisible ? TRUE : FALSE;
}

void CWnd::UpdateWindow() {
    if (m_pWidget != nullptr) {
        m_pWidget->repaint();
    }
}

void CWnd::Invalidate(BOOL erase) {
    m_bPaintNeeded = true;
    // An erase request lasts until the next paint: Invalidate(TRUE) followed by Invalidate(FALSE)
    // still erases.
    m_bEraseNeeded = m_bEraseNeeded || erase != FALSE;
    if (m_pWidget != nullptr) {
        m_pWidget->update();
    }
}

void CWnd::SetWindowText(const char* text) {
    if (m_pWidget != nullptr) {
        m_pWidget->setWindowTitle(QString::fromUtf8(text != nullptr ? text : ""));
    }
}

// Qt tells listening screen readers of each change (NameChanged,
// DescriptionChanged).
void CWnd::SetAccessibleName(const char* text) {
    if (m_pWidget != nullptr) {
        m_pWidget->setAccessibleName(QString::fromUtf8(text != nullptr ? text : ""));
    }
}

void CWnd::SetAccessibleDescription(const char* text) {
    if (m_pWidget != nullptr) {
        m_pWidget->setAccessibleDescription(QString::fromUtf8(text != nullptr ? text : ""));
    }
}

void CWnd::SetToolTipText(const char* text) {
    if (m_pWidget != nullptr) {
        m_pWidget->setToolTip(QString::fromUtf8(text != nullptr ? text : ""));
    }
}

CString CWnd::GetWindowText() const {
    return m_pWidget != nullptr ? CString(m_pWidget->windowTitle().toStdString()) : CString();
}

BOOL CWnd::IsWindowVisible() const {
    return m_pWidget != nullptr && m_pWidget->isVisible();
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // Sent while the handle, widget and timers still stand, so that the handler can use them.
    // Timers it starts are stopped below.
    SendMessage(WM_DESTROY);
    if (m_pWidget != nullptr) {
        // Children first see WM_DESTROY too.
        const auto children = m_pWidget->findChildren<QWidget*>();
        // Walks a copy, because each DestroyWindow erases its entry from the registry, which would
        // upset a loop over the registry itself.
        for (const auto& [hwnd, window] : std::unordered_map<HWND, CWnd*>(Windows())) {
            if (window != this && window->m_pWidget != nullptr &&
                children.contains(window->m_pWidget)) {
                window->DestroyWindow();
            }
        }
    }
    for (const auto& [id, qtId] : m_timers) {
        m_bridge->killTimer(qtId);
    }
    m_timers.clear();
    // From here on FromHandle finds nothing, so messages still queued are dropped, and hiding a
    // frame or view widget cannot call back.
    ForgetHandleAndWidget();
    if (m_pWidget != nullptr) {
        m_pWidget->hide();
        if (m_bOwnsWidget) {
            // Deletion waits for the event loop, since this call may come from inside one of the
            // widget's own event handlers. Clearing the pointer and the ownership below keeps the
            // destructor from deleting it again.
            m_pWidget->deleteLater();
        }
        m_pWidget = nullptr;
        m_bOwnsWidget = false;
    }
    // Must stay the last use of the object, because an override may delete it.
    PostNcDestroy();
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) {
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG* /*msg*/) {
    return FALSE;
}

QImage* CWnd::SurfaceImage() {
    auto* view = dynamic_cast<ViewWidget*>(m_pWidget);
    return view != nullptr ? &view->Surface() : nullptr;
}

void CWnd::SurfaceChanged() {
    if (auto* view = dynamic_cast<ViewWidget*>(m_pWidget)) {
        view->SurfaceChanged();
    } else if (m_pWidget != nullptr) {
        m_pWidget->update();
    }
}

void CWnd::PaintNow() {
    if (!m_bPaintNeeded || m_hWnd == nullptr) {
        return;
    }
    // Both flags are cleared before their handlers run, so that an Invalidate made while painting
    // is kept for the next pass.
    m_bPaintNeeded = false;
    if (m_bEraseNeeded) {
        m_bEraseNeeded = false;
        CPaintDC dc(this);
        SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
    }
    MSG msg;
    msg.hwnd = m_hWnd;
    msg.message = WM_PAINT;
    AfxDeliverMessage(msg);
}

void AfxDeliverMessage(MSG& msg) {
    // A message for a window that has been destroyed is dropped before
    // anyone sees it, as the system drops a destroyed window's queue: a
    // device's late notice must not reach a newer window's pre-translation.
    if (msg.hwnd != nullptr && CWnd::FromHandle(msg.hwnd) == nullptr) {
        return;
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr && !app->IsModalLoopRunning() && app->PreTranslateMessage(&msg)) {
        return;
    }
    // The handle is looked up again here, because PreTranslateMessage may have destroyed the
    // window. A message with a null handle also gets this far, after the application has seen it,
    // and then finds no window.
    AfxDispatchMessage(msg);
}

LRESULT AfxDispatchMessage(const MSG& msg) {
    CWnd* window = CWnd::FromHandle(msg.hwnd);
    return window != nullptr ? window->SendMessage(msg.message, msg.wParam, msg.lParam) : 0;
}
