// CTonescribeView — the window in which Tonescribe draws.
//
// It draws a frame for every returned capture buffer the application hands
// it (OnWaveInData), repaints from the document's back buffer (the intro
// screen before the first frame) without ever erasing, passes key-downs to
// the document, and runs the watchdog: a 500 ms timer that, while recording,
// stops and restarts the capture once two ticks have passed without a
// buffer. It registers itself with the application at every initial update
// and unregisters when its window is destroyed. User-interface thread only.
#pragma once

#include "platform/framework/CView.h"

class CTonescribeDoc;

class CTonescribeView : public CView {
    DECLARE_DYNCREATE(CTonescribeView)

  public:
    static constexpr UINT_PTR kWatchdogTimer = 100;
    static constexpr UINT kWatchdogPeriodMs = 500;

    CTonescribeView();
    ~CTonescribeView() override;

    CTonescribeDoc* GetDocument() const;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // One returned capture buffer (lParam: its WAVEHDR).
    void OnWaveInData(MSG* msg);

    int m_nIdleTicks;

  protected:
    BOOL OnEraseBkgnd(CDC* dc);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR id);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};
