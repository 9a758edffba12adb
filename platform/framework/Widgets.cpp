#include "platform/framework/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QtMath>
#include <cstdint>

#include "platform/framework/CCmdUI.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/gdi/PictureMemory.h"

void WindowBridge::timerEvent(QTimerEvent* event) {
    m_window->OnQtTimer(event->timerId());
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The frame decides: its WM_CLOSE handling destroys the window (and with
    // it this widget) when the application agrees to close.
    event->ignore();
    if (m_window != nullptr) {
        MSG msg;
        msg.hwnd = m_window->m_hWnd;
        msg.message = WM_CLOSE;
        AfxDeliverMessage(msg);
    }
}

namespace {

// The first local file among what is dragged; empty when there is none.
QString FirstLocalFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

}  // namespace

void FrameWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (!FirstLocalFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void FrameWidget::dropEvent(QDropEvent* event) {
    const QString path = FirstLocalFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has ended: what opening says (a message box)
    // does not hold the desktop's drag.
    QTimer::singleShot(0, [path] {
        if (CWinApp* app = AfxGetApp()) {
            app->OpenDocumentFile(path.toUtf8().constData());
        }
    });
}

namespace {
// To assistive technology a drawing window is a picture (AT-SPI's "image"),
// which a screen reader announces with its name and description, rather
// than the empty filler Qt makes of a plain widget.
QAccessibleInterface* PictureAccessible(const QString& /*className*/, QObject* object) {
    if (auto* view = dynamic_cast<ViewWidget*>(object)) {
        return new QAccessibleWidget(view, QAccessible::Graphic);
    }
    return nullptr;
}
}  // namespace

ViewWidget::ViewWidget(CWnd* window) : m_window(window) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PictureAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    m_presenter = Presenter::ForThisDisplay();
    if (OnScreen()) {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
    }
}

ViewWidget::~ViewWidget() {
    if (m_presenter != nullptr) {
        m_presenter->Forget(this);
    }
}

QPaintEngine* ViewWidget::paintEngine() const {
    // Painted on screen by the presenter: Qt must not paint it.
    return OnScreen() ? nullptr : QWidget::paintEngine();
}

void ViewWidget::SurfaceChanged() {
    const bool onScreen = OnScreen();
    if (!Show(rect()) && !onScreen) {
        update();
    }
}

bool ViewWidget::Show(const QRect& part) {
    if (m_presenter == nullptr || m_surface.isNull()) {
        return false;
    }
    // Wayland: not yet possible before the window is mapped, and Qt paints
    // until then (and after the quit, when the presenter has gone).
    if (m_presenter->Present(this, m_surface, DevicePixels(part))) {
        if (m_shown) {
            m_shown();
        }
        return true;
    }
    if (OnScreen()) {
        // Refused for good: Qt paints the view from now on.
        m_presenter = nullptr;
        setAttribute(Qt::WA_PaintOnScreen, false);
        update();
    }
    return false;
}

QRect ViewWidget::DevicePixels(const QRect& part) const {
    const qreal ratio = m_surface.devicePixelRatio();
    return QRect(qFloor(part.x() * ratio), qFloor(part.y() * ratio), qCeil(part.width() * ratio),
                 qCeil(part.height() * ratio));
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    if (m_window != nullptr) {
        m_window->PaintNow();
    }
    const bool onScreen = OnScreen();  // a refusal now repaints the Qt way next time
    if (Show(event->rect()) || onScreen) {
        return;
    }
    QPainter painter(this);
    if (!m_surface.isNull()) {
        // Opaque: a straight copy of the exposed part, no blending; the
        // surface's own pixels may be finer than logical ones (HiDPI).
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal ratio = m_surface.devicePixelRatio();
        const QRect exposed = event->rect();
        painter.drawImage(exposed, m_surface,
                          QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                                 exposed.height() * ratio));
    }
    if (m_shown) {
        m_shown();
    }
}

void ViewWidget::resizeEvent(QResizeEvent* /*event*/) {
    // The surface has the screen's pixels: logical size times the device
    // pixel ratio, so that frames are drawn as sharp as the screen shows them.
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size() * ratio;
    if (size.isEmpty()) {
        m_surface = QImage();
    } else if (m_surface.size() != size || m_surface.devicePixelRatio() != ratio) {
        // From the installed picture memory, like the frames' bitmaps: the
        // surface's pixels take turns with the back buffer's.
        QImage grown = PictureMemory::New(size.width(), size.height(), QImage::Format_RGB32, ratio);
        grown.fill(Qt::white);
        if (!m_surface.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, m_surface);
        }
        m_surface = grown;
    }
    if (m_window != nullptr) {
        m_window->Invalidate(TRUE);
    }
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
    // The menu key and Shift+F10 ask for the context menu from the keyboard:
    // WM_CONTEXTMENU at (-1, -1), where the window chooses the place.
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (m_window != nullptr && menuKey) {
        MSG msg;
        msg.hwnd = m_window->m_hWnd;
        msg.message = WM_CONTEXTMENU;
        msg.wParam = reinterpret_cast<WPARAM>(m_window->m_hWnd);
        msg.lParam = static_cast<LPARAM>(0xffffffffu);
        AfxDeliverMessage(msg);
        return;
    }
    const UINT vk = VirtualKeyFromQt(event->key());
    if (m_window == nullptr || vk == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    MSG msg;
    msg.hwnd = m_window->m_hWnd;
    msg.keyFlags = KeyFlagsFromQt(event->modifiers());
    msg.message = (msg.keyFlags & MK_ALTKEY) != 0 ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = vk;
    // Repeat count 1 in the low word; bit 30: the key was already down.
    msg.lParam = 1 | (event->isAutoRepeat() ? (LPARAM{1} << 30) : 0);
    AfxDeliverMessage(msg);
}

// The right mouse button: WM_CONTEXTMENU with the window's handle and the
// screen point, 16 bits each, as signed values.
void ViewWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (m_window == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    MSG msg;
    msg.hwnd = m_window->m_hWnd;
    msg.message = WM_CONTEXTMENU;
    msg.wParam = reinterpret_cast<WPARAM>(m_window->m_hWnd);
    const QPoint at = event->globalPos();
    msg.lParam = static_cast<LPARAM>(static_cast<std::uint16_t>(at.x())) |
                 (static_cast<LPARAM>(static_cast<std::uint16_t>(at.y())) << 16);
    AfxDeliverMessage(msg);
}

UINT VirtualKeyFromQt(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

UINT KeyFlagsFromQt(Qt::KeyboardModifiers modifiers) {
    UINT flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFTKEY;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROLKEY;
    if (modifiers & Qt::AltModifier)
        flags |= MK_ALTKEY;
    return flags;
}

namespace {
int g_updatingCommandActions = 0;  // UpdateCommandAction is setting a check mark
}  // namespace

void UpdateCommandAction(QAction* action, CCmdTarget* route) {
    const QVariant id = action->property(kCommandProperty);
    if (!id.isValid()) {
        return;
    }
    CCmdUI ui(id.toUInt());
    ui.DoUpdate(route);
    action->setEnabled(ui.m_bEnabled);
    if (ui.m_bCheckChanged) {
        ++g_updatingCommandActions;
        action->setCheckable(true);
        action->setChecked(ui.m_nCheck != 0);
        --g_updatingCommandActions;
    }
}

bool IsUpdatingCommandActions() {
    return g_updatingCommandActions > 0;
}
