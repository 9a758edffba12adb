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

#include <optional>

#include "audio/Voice.h"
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
    // The command line's --scale (1 to 4), already in Qt's scale factor.
    // InitInstance lowers it, saying so on stderr, where the screen could
    // not show the whole display at it.
    int m_nScale = 1;
    // The command line's --display: the display mode to start in (0 to 3);
    // -1 for the document's own start (the oscilloscope).
    int m_nDisplayOption = -1;
    // The command line's --notes (letters, german, solfege or language), to
    // apply and keep; empty: the kept choice, else the language's own.
    CString m_strNotesOption;
    // The command line's --a4 and --transpose, to apply and keep; none: the
    // kept ones (concert pitch where nothing is kept).
    std::optional<double> m_a4Option;
    std::optional<int> m_transposeOption;
    // --tone, --waveform and --beats; the two last are kept for the next
    // start, the tone is played from the start.
    std::optional<double> m_toneOption;
    std::optional<audio::Waveform> m_waveformOption;
    std::optional<double> m_beatsOption;
    // The smallest view, in logical pixels, that shows both displays whole:
    // the oscilloscope's "per div" at the bottom needs 400 rows, its two
    // read-outs and the spectrum's "100kHz" beside each other 640 columns.
    static constexpr int kMinimumViewWidth = 640;
    static constexpr int kMinimumViewHeight = 400;

  private:
    void ApplyInputChoice();
    void ApplyNoteNaming();
    void ApplyTuning();
    // The tone's voice and the level meter's choices from the settings and
    // the command line.
    void ApplyVoiceAndLevel();

    DECLARE_MESSAGE_MAP()
};

extern CTonescribeApp theApp;
