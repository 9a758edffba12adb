// CView — the window that shows a document: the client window of a frame,
// with its own client picture. It paints opaque; a paint first sends
// WM_ERASEBKGND (whose default fills the area white) and then runs OnDraw with
// a paint device context. It keeps the keyboard focus, and keys reach it as
// WM_KEYDOWN with virtual-key codes after the application's pre-translation.
// Commands are routed to the view first, then to its document. The view
// deletes itself when its window is destroyed. User-interface thread only.
#pragma once

#include "platform/framework/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

  public:
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // After the document was created or re-initialised: repaints the whole view.
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC* dc) = 0;

    // Creates the view's window as the client area of `frame`; sends WM_CREATE.
    BOOL Create(CFrameWnd* frame, CDocument* document);

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    CDocument* m_pDocument = nullptr;  // set by CDocument::AddView

  protected:
    CView();
    ~CView() override;

    void OnPaint();
    void PostNcDestroy() override;

    CFrameWnd* m_pFrame = nullptr;

    DECLARE_MESSAGE_MAP()
};
