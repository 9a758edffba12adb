// CFrameWnd — a main window: caption, menu bar, accelerators, icon, docked
// toolbars and one view as its client.
//
// LoadFrame(id) builds the window from resource `id` (menu, accelerator
// table, icon; the caption's second half is the first field of string `id`),
// sends WM_CREATE, whose default handling creates the view of the creation
// context, and returns FALSE (leaving the object to the caller) when
// PreCreateWindow or OnCreate refuses. The caption is "<document title> -
// <window title>" and follows every SetTitle of the document. Before a menu
// opens, and at every idle moment for the toolbars, each item's update
// handler runs along the command route: view, document, frame, application.
// Accelerator keys are translated in PreTranslateMessage into WM_COMMAND.
// The frame deletes itself when its window is destroyed; the main frame's
// destruction ends the application's loop. User-interface thread only.
#pragma once

#include <vector>

#include "platform/framework/CWnd.h"
#include "platform/framework/ResourceTable.h"

class CDocTemplate;
class CDocument;
class CToolBar;
class CView;
class QMenu;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

// Docking sides.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

  public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view) { m_pViewActive = view; }
    CDocument* GetActiveDocument() const;

    // Sides on which this frame accepts docked bars.
    void EnableDocking(DWORD dockStyle);
    // Docks `bar` on the side its style names (the top for a top-aligned bar).
    void DockControlBar(CToolBar* bar, UINT dockBarId = 0);
    void AddControlBar(CToolBar* bar);

    // Sets the caption from the active document's title and m_strTitle.
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    // Runs the views' initial update and shows the frame when asked to.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Runs the toolbars' update handlers (the application's idle time).
    void OnIdleUpdateCmdUI();
    // Runs the update handlers of one menu's items (before it opens).
    void UpdateMenu(QMenu* menu);
    // The frame's menus, in menu-bar order (tests).
    std::vector<QMenu*> Menus() const;
    // Gives the keyboard focus back to the active view, so that its keys
    // work again after a menu closed or a toolbar button was used.
    void FocusActiveView();

    CString m_strTitle;  // the caption's second half

  protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnClose();
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    void PostNcDestroy() override;

    const std::vector<ACCEL>* m_pAccelTable = nullptr;
    std::vector<CToolBar*> m_bars;
    CView* m_pViewActive = nullptr;
    DWORD m_dockStyle = 0;
    bool m_bAutoDelete = false;

    DECLARE_MESSAGE_MAP()
};
