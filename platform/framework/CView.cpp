/*
 * Binds a view to its widget, frame and document, from creation to self-deletion. Create builds
 * the widget, links the document and then sends the creation message; later paints reach OnPaint,
 * which passes a device context to OnDraw. At the end PostNcDestroy detaches the view from its
 * frame and deletes it, and the destructor detaches it from the document.
 */
#include "platform/framework/CView.h"

#include <QMainWindow>

#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/Widgets.h"
#include "platform/gdi/CPaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
}

BOOL CView::Create(CFrameWnd* frame, CDocument* document) {
    auto* widget = new ViewWidget(this);
    if (auto* main = qobject_cast<QMainWindow*>(frame->Widget())) {
        main->setCentralWidget(widget);  // Qt owns it from here
    }
    AttachWidget(widget, false);
    m_pFrame = frame;
    // Linked before SendCreate, so a WM_CREATE handler can already reach the document.
    if (document != nullptr) {
        document->AddView(this);
    }
    CREATESTRUCT cs;
    cs.hwndParent = frame->m_hWnd;
    cs.style = WS_CHILD | WS_VISIBLE;
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    if (!SendCreate(cs)) {
        return FALSE;
    }
    widget->setFocus();
    return TRUE;
}

void CView::OnInitialUpdate() {
    Invalidate(TRUE);
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pCmdUI);
}

void CView::PostNcDestroy() {
    // The frame must drop its active view first, or it would keep a pointer to the object deleted
    // below.
    if (m_pFrame != nullptr && m_pFrame->GetActiveView() == this) {
        m_pFrame->SetActiveView(nullptr);
    }
    delete this;
}
