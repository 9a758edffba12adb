// CMainFrame — the main window: the "&Display" menu, the accelerators, the
// icon, and a toolbar of five buttons (Play / Pause, Oscilloscope, Fourier
// Transform, Show Labels, Signal Generator) that docks on any side and
// floats. It has no status bar and no command handlers of its own: the
// document handles the commands. User-interface thread only.
#pragma once

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CToolBar.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();
    ~CMainFrame() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CToolBar m_wndToolBar;

  protected:
    // Creates the view, then the toolbar from resource 128, docked at the top.
    // -1 when the toolbar cannot be created or loaded.
    int OnCreate(LPCREATESTRUCT cs);

    DECLARE_MESSAGE_MAP()
};
