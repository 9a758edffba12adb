// CTonescribeView — the window in which Tonescribe draws.
//
// It draws a frame for every returned capture buffer the application hands
// it (OnWaveInData), repaints from the document's back buffer (the intro
// screen before the first frame) without ever erasing, passes key-downs to
// the document, and runs the watchdog: a 500 ms timer that, while recording,
// stops and restarts the capture once two ticks have passed without a
// buffer. It registers itself in the application's slot (RegisterIn) at
// every initial update and clears it when its window is destroyed.
//
// A right-click, the menu key or Shift+F10 opens its context menu: Play /
// Pause (checked while recording; the toolbar's button is out of a
// keyboard's reach), Copy picture (the back buffer's pixels to the
// clipboard), every display as one choice (display/DisplayRegistry.h: the
// two of the menu bar and those only this menu and --display reach) and
// the "Record from" menu, whose input applies at once,
// a running capture being stopped and started again as Play/Pause would.
// Closing the menu gives the keys back to the display.
//
// For screen readers its accessible name is the display mode and its
// description what the display shows (DisplayDescription), brought up to date
// after each frame and at each watchdog tick. User-interface thread only.
#pragma once

#include <string>

#include "platform/framework/CView.h"
#include "platform/nls/Nls.h"
#include "res/Resource.h"
#include "view/DisplayDescription.h"
#include "view/LevelMenu.h"
#include "view/RecordFromMenu.h"
#include "view/ToneMenu.h"
#include "view/TuningMenu.h"

class CTonescribeDoc;

class CTonescribeView : public CView {
    DECLARE_DYNCREATE(CTonescribeView)

  public:
    static constexpr UINT_PTR kWatchdogTimer = 100;
    static constexpr UINT kWatchdogPeriodMs = 500;
    // The context menu's texts, in English; the menu shows them in the
    // user's language (Nls, context "CTonescribeView").
    static constexpr const char* kPlayPause = QT_TRANSLATE_NOOP("CTonescribeView", "Play / Pause");
    static constexpr const char* kCopyPicture =
        QT_TRANSLATE_NOOP("CTonescribeView", "Copy picture");
    // Calibrating the level display, and typing the tone's frequency.
    static constexpr const char* kCalibrateTitle =
        QT_TRANSLATE_NOOP("CTonescribeView", "Calibrate the level");
    static constexpr const char* kCalibratePrompt = QT_TRANSLATE_NOOP(
        "CTonescribeView",
        "The level display reads %1 from %2 now.\nPlay a sound of known level into it (a "
        "calibrator's 94 dB at 1 kHz, or the reading of a sound level meter beside the "
        "microphone) and type that level, in dB SPL:");
    static constexpr const char* kNoReading = QT_TRANSLATE_NOOP(
        "CTonescribeView",
        "There is no level to calibrate from yet: press Play, play the sound of known level "
        "into the input, and calibrate while it sounds.");
    static constexpr const char* kFrequencyTitle =
        QT_TRANSLATE_NOOP("CTonescribeView", "Tone frequency");
    static constexpr const char* kFrequencyPrompt =
        QT_TRANSLATE_NOOP("CTonescribeView", "The frequency to play, from 10 to 22000 Hz:");
    // A recording played through the window.
    static constexpr const char* kOpenRecording =
        QT_TRANSLATE_NOOP("CTonescribeView", "Open a recording…");
    static constexpr const char* kLoop = QT_TRANSLATE_NOOP("CTonescribeView", "Loop the recording");
    static constexpr const char* kCloseRecording =
        QT_TRANSLATE_NOOP("CTonescribeView", "Close the recording");
    static constexpr int kKeyboardMenuInset = 16;  // px from the top left, opened by a key
    // Where the pointer rests on the display: how to find the context menu,
    // the one place to choose the microphone.
    static constexpr const char* kHint = QT_TRANSLATE_NOOP(
        "CTonescribeView",
        "Right-click here (or press Shift+F10) for Play / Pause and to choose what to record: "
        "what the computer plays, the microphone or another input");

    CTonescribeView();
    ~CTonescribeView() override;

    CTonescribeDoc* GetDocument() const;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    // One returned capture buffer (lParam: its WAVEHDR).
    void OnWaveInData(MSG* msg);

    // The application object's pointer to the view that receives captured
    // buffers: the view stores itself there and clears it when it goes. The
    // application gives its slot once, before any view exists; the slot must
    // outlive every view.
    static void RegisterIn(CTonescribeView** slot);

    int m_nIdleTicks;

  private:
    // Stops a running capture and starts it again, as the watchdog and a new
    // input choice do; the restarted capture gets its full two ticks.
    void RestartCapture();
    // Gives assistive technology the display mode at once and what the
    // display shows when that changed, at most once a second.
    void Describe();
    // The level menu's and the tone menu's commands; false for another.
    bool OnLevelCommand(unsigned id);
    bool OnToneCommand(unsigned id);

    static CTonescribeView** s_registration;
    RecordFromMenu m_recordFrom;
    TuningMenu m_tuning;
    ToneMenu m_tone;
    DisplayDescription m_description;
    std::string m_accessibleName;

  protected:
    BOOL OnEraseBkgnd(CDC* dc);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    void OnContextMenu(CWnd* window, POINT screen);
    // The picture on the display, as its pixels are, to the clipboard.
    void OnCopyPicture();

    DECLARE_MESSAGE_MAP()
};
