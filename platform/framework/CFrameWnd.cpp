/*
 * Turns resource tables into a Qt main window and routes commands, keys and close requests between
 * that window, its active view, the document and the application. LoadFrame builds the widget,
 * then the creation message leads through OnCreate to OnCreateClient, where the view is made from
 * the context passed along. From then on m_pViewActive is the link to the document for titles,
 * command routing and closing. Destruction ends in PostNcDestroy, and m_bAutoDelete decides there
 * whether the object deletes itself.
 */
#include "platform/framework/CFrameWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "platform/framework/CCmdUI.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/MenuItemAccessible.h"
#include "platform/framework/Widgets.h"
#include "platform/nls/Nls.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// Children are tested before the id, so a popup entry may have id 0; an entry with neither
// children nor id becomes a separator. Submenus are filled by recursion, and each refreshes its
// own items just before it opens, since UpdateMenu covers a single level.
void AddMenuItems(CFrameWnd* frame, QMenu* menu, const std::vector<MenuItemResource>& items) {
    for (const MenuItemResource& item : items) {
        if (!item.children.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(item.text.c_str()));
            AddMenuItems(frame, sub, item.children);
            QObject::connect(sub, &QMenu::aboutToShow, [frame, sub] { frame->UpdateMenu(sub); });
        } else if (item.id == 0) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(QString::fromUtf8(item.text.c_str()));
            MenuItemAccessible::SetSpokenName(action);
            const UINT id = item.id;
            action->setProperty(kCommandProperty, id);
            QObject::connect(action, &QAction::triggered,
                             [frame, id] { AfxDeliverCommand(frame, id); });
        }
    }
}

}  // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    return CWnd::PreCreateWindow(cs);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD style, CWnd* /*parent*/,
                          CCreateContext* context) {
    // Off until creation has succeeded: if the window is destroyed during a failed LoadFrame,
    // PostNcDestroy must not delete an object the caller still owns.
    m_bAutoDelete = false;
    CREATESTRUCT cs;
    cs.style = style;
    // The creation context travels as the untyped create parameter; OnCreate casts it back, so
    // nothing but a CCreateContext pointer or null may be put here.
    cs.lpCreateParams = context;
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    auto* widget = new FrameWidget(this);
    AttachWidget(widget, true);

    const CString text = AfxLoadString(nIDResource);
    // A resource string "Editor\nDoc" gives the window title "Editor"; without a line feed the
    // whole string is used.
    const int lineFeed = text.Find('\n');
    m_strTitle = lineFeed >= 0 ? text.Left(lineFeed) : text;
    widget->setWindowTitle(QString::fromUtf8(m_strTitle.GetString()));
    const ResourceTable& resources = ResourceTable::Instance();
    if (const char* const* icon = resources.Icon(nIDResource)) {
        widget->setWindowIcon(QIcon(QPixmap(icon)));
    }
    if (const auto* menu = resources.Menu(nIDResource)) {
        for (const MenuItemResource& popup : *menu) {
            QMenu* qmenu = widget->menuBar()->addMenu(QString::fromUtf8(popup.text.c_str()));
            AddMenuItems(this, qmenu, popup.children);
            QObject::connect(qmenu, &QMenu::aboutToShow, [this, qmenu] { UpdateMenu(qmenu); });
            QObject::connect(qmenu, &QMenu::aboutToHide, [this] { FocusActiveView(); });
        }
        // The button Qt adds for menus that do not fit has no text of its own.
        for (QToolButton* more : widget->menuBar()->findChildren<QToolButton*>()) {
            more->setAccessibleName(QString::fromStdString(Nls::Text("CFrameWnd", "More menus")));
        }
    }
    m_pAccelTable = resources.Accelerators(nIDResource);
    // 960 x 640 where the screen has room, and never more than nine tenths
    // of what its desktop leaves free (a small laptop screen, a scale of 2).
    QSize size(960, 640);
    // With 1000 x 600 free, nine tenths is 900 x 540, and that becomes the size; with 1920 x 1080
    // free the limit is 1728 x 972, so 960 x 640 stays.
    if (const QScreen* screen = widget->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    widget->resize(size);

    // Sent once title, menus, accelerators and size are in place, so creation handlers find a
    // furnished frame. A refusal returns with m_bAutoDelete still false.
    if (!SendCreate(cs)) {
        return FALSE;
    }
    m_bAutoDelete = true;
    return TRUE;
}

void CFrameWnd::FocusActiveView() {
    CView* view = GetActiveView();
    if (view != nullptr && view->Widget() != nullptr) {
        view->Widget()->setFocus(Qt::OtherFocusReason);
    }
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) {
        return -1;
    }
    auto* context = static_cast<CCreateContext*>(cs != nullptr ? cs->lpCreateParams : nullptr);
    // -1 is the creation handler's refusal, which makes LoadFrame return FALSE.
    return OnCreateClient(cs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT /*cs*/, CCreateContext* context) {
    // A frame without a view class is valid: creation succeeds and m_pViewActive stays null, which
    // the other methods allow for.
    if (context == nullptr || context->m_pNewViewClass == nullptr) {
        return TRUE;
    }
    CObject* object = context->m_pNewViewClass->CreateObject();
    // Null both when the class cannot be created dynamically and when the object is not a view;
    // the delete below covers either case, as deleting null does nothing.
    auto* view = dynamic_cast<CView*>(object);
    if (view == nullptr) {
        delete object;
        return FALSE;
    }
    if (!view->Create(this, context->m_pCurrentDoc)) {
        return FALSE;  // the view has destroyed and deleted itself
    }
    SetActiveView(view);
    return TRUE;
}

void CFrameWnd::OnClose() {
    // The document takes its frames down with it, so no member may be touched after this call.
    // DestroyWindow is for a frame with no active document.
    if (CDocument* document = GetActiveDocument()) {
        document->OnCloseDocument();  // destroys this frame too
        return;
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
    CWinApp* app = AfxGetApp();
    // The application's pointer is cleared before the loop is told to end, so later code cannot
    // reach a frame about to be deleted.
    if (app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        QCoreApplication::quit();
    }
    // Must stay the last step, because no member exists after it.
    if (m_bAutoDelete) {
        delete this;
    }
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::EnableDocking(DWORD dockStyle) {
    m_dockStyle = dockStyle;
    if (auto* main = qobject_cast<QMainWindow*>(m_pWidget)) {
        main->setDockOptions(QMainWindow::AnimatedDocks);
    }
}

void CFrameWnd::AddControlBar(CToolBar* bar) {
    m_bars.push_back(bar);
}

void CFrameWnd::DockControlBar(CToolBar* bar, UINT /*dockBarId*/) {
    auto* main = qobject_cast<QMainWindow*>(m_pWidget);
    if (main == nullptr || bar == nullptr || bar->Bar() == nullptr) {
        return;
    }
    const DWORD style = bar->GetBarStyle();
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    // The first matching bit wins in the order top, bottom, left, right, so CBRS_ALIGN_ANY docks
    // at the top, as does a style with no side bit.
    if ((style & CBRS_ALIGN_TOP) != 0) {
        area = Qt::TopToolBarArea;
    } else if ((style & CBRS_ALIGN_BOTTOM) != 0) {
        area = Qt::BottomToolBarArea;
    } else if ((style & CBRS_ALIGN_LEFT) != 0) {
        area = Qt::LeftToolBarArea;
    } else if ((style & CBRS_ALIGN_RIGHT) != 0) {
        area = Qt::RightToolBarArea;
    }
    main->addToolBar(area, bar->Bar());
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    CDocument* document = GetActiveDocument();
    // Document "Notes" in window "Editor" gives "Notes - Editor"; without a document the window
    // title stands alone.
    const CString caption =
        addToTitle && document != nullptr ? document->GetTitle() + " - " + m_strTitle : m_strTitle;
    SetWindowText(caption);
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
    if (document != nullptr) {
        POSITION position = document->GetFirstViewPosition();
        // GetNextView advances the position itself. Views of the same document in other frames are
        // skipped, and the first one here becomes active if none is yet, before its initial update
        // runs.
        while (position != nullptr) {
            CView* view = document->GetNextView(position);
            if (view->GetParentFrame() == this) {
                if (m_pViewActive == nullptr) {
                    SetActiveView(view);
                }
                view->OnInitialUpdate();
            }
        }
    }
    OnUpdateFrameTitle(TRUE);
    if (makeVisible && !IsWindowVisible()) {
        ShowWindow(SW_SHOW);
    }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // The first target that handles the command ends the search, so a view can override the frame
    // and the frame the application.
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pCmdUI);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    if (msg == nullptr || m_pAccelTable == nullptr ||
        (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    // Modifiers must match exactly: an entry for Ctrl+S is not triggered by Ctrl+Shift+S, because
    // the extra Shift bit makes `held` differ from `wanted`.
    const UINT held = msg->keyFlags & (MK_SHIFTKEY | MK_CONTROLKEY | MK_ALTKEY);
    for (const ACCEL& accel : *m_pAccelTable) {
        UINT wanted = 0;
        if (accel.fVirt & FSHIFT)
            wanted |= MK_SHIFTKEY;
        if (accel.fVirt & FCONTROL)
            wanted |= MK_CONTROLKEY;
        if (accel.fVirt & FALT)
            wanted |= MK_ALTKEY;
        if ((accel.fVirt & FVIRTKEY) != 0 && accel.key == msg->wParam && wanted == held) {
            SendMessage(WM_COMMAND, accel.cmd, 0);
            // TRUE marks the key as consumed; the first matching entry wins.
            return TRUE;
        }
    }
    return FALSE;
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    for (CToolBar* bar : m_bars) {
        bar->UpdateButtons(this);
    }
}

void CFrameWnd::UpdateMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        UpdateCommandAction(action, this);
    }
}

std::vector<QMenu*> CFrameWnd::Menus() const {
    std::vector<QMenu*> menus;
    if (auto* main = qobject_cast<QMainWindow*>(m_pWidget)) {
        // Menu-bar entries that open no menu are left out; without a main window the list is
        // empty.
        for (QAction* action : main->menuBar()->actions()) {
            if (action->menu() != nullptr) {
                menus.push_back(action->menu());
            }
        }
    }
    return menus;
}
