// CTonescribeApp — the application object: one static instance (theApp).
//
// InitInstance prepares the framework (settings under the key "Quillmere"),
// registers the one document template (resource 128: CTonescribeDoc,
// CMainFrame, CTonescribeView), processes the command line and shows the main
// window. PreTranslateMessage hands every MM_WIM_DATA the loop takes to the
// view, which draws a frame from it, and then lets the framework translate
// as usual. m_pView is borrowed: the framework owns the view, which sets and
// clears the pointer itself.
//
// What to record (the input choice) is kept in the settings under
// Sound/Input: InitInstance hands it to the sound services, and every new
// choice (the command line's --input, the view's "Record from" menu, a move
// in the desktop's sound settings) is written back. Nothing is written while
// the user has chosen nothing. User-interface thread only.
#pragma once

#include "platform/framework/CWinApp.h"

class CTonescribeView;

class CTonescribeApp : public CWinApp {
  public:
    CTonescribeApp();
    ~CTonescribeApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CTonescribeView* m_pView;
    // The command line's --input, to apply and keep; empty: the kept choice.
    CString m_strInputOption;

  private:
    void ApplyInputChoice();

    DECLARE_MESSAGE_MAP()
};

extern CTonescribeApp theApp;
