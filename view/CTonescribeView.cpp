/*
 * Turns window messages and menu commands into calls on the document, and keeps the window's
 * accessible texts in step with what the document shows. Captured buffers enter at OnWaveInData,
 * which has the document render them and zeroes m_nIdleTicks; OnTimer counts that field up and
 * restarts a capture that has gone quiet. OnContextMenu builds its menu afresh from the document's
 * state, and the choice comes back through OnCmdMsg, which asks each menu helper whether the id is
 * its own before leaving it to CView. RegisterIn has to run before OnInitialUpdate, or the view is
 * not entered in the application's slot.
 */
#include "view/CTonescribeView.h"

#include <chrono>
#include <string>

#include "display/DisplayRegistry.h"
#include "display/level/LevelFrame.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CMenu.h"
#include "platform/framework/CNumberDialog.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/Clipboard.h"
#include "platform/gdi/CClientDC.h"
#include "platform/winmm/AudioSystem.h"
#include "res/Resource.h"

IMPLEMENT_DYNCREATE(CTonescribeView, CView)

BEGIN_MESSAGE_MAP(CTonescribeView, CView)
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_COPY_PICTURE, OnCopyPicture)
END_MESSAGE_MAP()

CTonescribeView** CTonescribeView::s_registration = nullptr;

// Keeps the slot's address, not its content: OnInitialUpdate and OnDestroy write through it later.
// With no slot given, or a null one, both skip the registration.
void CTonescribeView::RegisterIn(CTonescribeView** slot) {
    s_registration = slot;
}

CTonescribeView::CTonescribeView() : m_nIdleTicks(0) {}

CTonescribeView::~CTonescribeView() = default;

// The cast is unchecked, so the view must be attached to a CTonescribeDoc before anything here
// calls this.
CTonescribeDoc* CTonescribeView::GetDocument() const {
    return static_cast<CTonescribeDoc*>(m_pDocument);
}

BOOL CTonescribeView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

// The message's lParam carries the WAVEHDR pointer. The inner block ends the device context's life
// before Describe runs, so the window's DC is not held while the texts are built.
void CTonescribeView::OnWaveInData(MSG* msg) {
    CRect client;
    GetClientRect(&client);
    {
        CClientDC dc(this);
        GetDocument()->RenderBuffer(&dc, client, reinterpret_cast<WAVEHDR*>(msg->lParam));
        m_nIdleTicks = 0;
    }
    Describe();
}

// The name is compared with the last one set and goes out at once when it differs. The description
// is paced by m_description, because frames arrive far faster than a screen reader can speak.
void CTonescribeView::Describe() {
    const CTonescribeDoc* doc = GetDocument();
    const std::string name = DisplayDescription::NameOf(doc->m_nDisplayMode);
    if (name != m_accessibleName) {
        m_accessibleName = name;
        SetAccessibleName(name.c_str());
    }
    // The steady clock never goes back, so a change of the system's time cannot stall or hurry the
    // pacing.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Asked before the text is built, so that most frames don't pay for a description nobody would
    // get. Due then decides with the text itself.
    if (!m_description.MayChange(now.count())) {
        return;
    }
    const std::string text = DisplayDescription::Describe(*GetDocument());
    if (m_description.Due(text, now.count())) {
        SetAccessibleDescription(text.c_str());
    }
}

void CTonescribeView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (s_registration != nullptr) {
        *s_registration = this;
    }
    SetTimer(kWatchdogTimer, kWatchdogPeriodMs, nullptr);
    SetToolTipText(Nls::Text("CTonescribeView", kHint).c_str());
    Describe();
}

// A buffer sets the count to 0 and each tick adds 1. With a last buffer at 0 ms and ticks at 100
// and 600 ms, the count reaches 2 at 600 ms and the capture restarts. The end of a recording is
// tested before the count, since a finished recording delivers no more buffers and would otherwise
// be taken for a stalled capture.
void CTonescribeView::OnTimer(UINT_PTR id) {
    if (id == kWatchdogTimer) {
        ++m_nIdleTicks;
        CTonescribeDoc* doc = GetDocument();
        if (!doc->m_bRecording) {
            // A capture started later starts fresh: it gets its two ticks
            // for a first buffer, however long nothing was recorded before.
            m_nIdleTicks = 0;
        } else if (doc->RecordingEnded()) {
            // A recording played to its end stops on its last buffer, as a
            // Pause does; nothing is restarted.
            doc->OnPlayPause();
            m_nIdleTicks = 0;
        } else if (m_nIdleTicks >= 2) {
            RestartCapture();
        }
        // Also while paused, when no buffer arrives to bring the texts up to date.
        Describe();
    }
    CView::OnTimer(id);
}

// Home is not swallowed: after the rewind the key still goes to the document and to CView, like
// every other key.
void CTonescribeView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Home takes a recording back to its start; it means nothing otherwise.
    if (nChar == VK_HOME && GetDocument()->RecordingOpen()) {
        GetDocument()->RewindRecording();
    }
    GetDocument()->HandleKeyDown(nChar);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

// TRUE reports the background as erased, so nothing is filled in before OnDraw and the picture
// does not flicker.
BOOL CTonescribeView::OnEraseBkgnd(CDC* /*dc*/) {
    return TRUE;
}

void CTonescribeView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    GetDocument()->RepaintView(dc, client);
}

// Clears the slot only while it still holds this view; another view that registered since keeps
// its place.
void CTonescribeView::OnDestroy() {
    if (s_registration != nullptr && *s_registration == this) {
        *s_registration = nullptr;
    }
    CView::OnDestroy();
}

// A context menu asked for by key arrives with the position (-1, -1). The inset is in client
// coordinates and TrackPopupMenu wants screen ones, hence the conversion.
void CTonescribeView::OnContextMenu(CWnd* /*window*/, POINT screen) {
    if (screen.x == -1 && screen.y == -1) {
        // From the keyboard: at the display's top left corner, where the
        // trace and the read-outs are not hidden.
        screen = POINT{kKeyboardMenuInset, kKeyboardMenuInset};
        ClientToScreen(&screen);
    }
    CMenu menu;
    menu.CreatePopupMenu();
    // Play / Pause first: the toolbar's button is out of the keyboard's
    // reach, so this is where a keyboard starts and stops recording.
    menu.AppendMenu(MF_STRING | (GetDocument()->m_bRecording ? MF_CHECKED : 0u), ID_PLAY_PAUSE,
                    Nls::Text("CTonescribeView", kPlayPause).c_str());
    // Greyed until there is a back buffer image to copy.
    menu.AppendMenu(MF_STRING | (GetDocument()->m_bmpBack.Image() != nullptr ? 0u : MF_GRAYED),
                    ID_COPY_PICTURE, Nls::Text("CTonescribeView", kCopyPicture).c_str());
    menu.AppendMenu(MF_SEPARATOR);
    for (int mode = 0; mode < display::DisplayRegistry::Count(); ++mode) {
        const display::DisplayNames& names = display::DisplayRegistry::NamesOf(mode);
        menu.AppendMenu(
            MF_STRING | MFT_RADIOCHECK | (GetDocument()->m_nDisplayMode == mode ? MF_CHECKED : 0u),
            names.command, Nls::Text("CTonescribeView", names.menu).c_str());
    }
    menu.AppendMenu(MF_SEPARATOR);
    m_tuning.Build(menu, CTonescribeDoc::Tuning(), CTonescribeDoc::NoteNaming());
    menu.AppendMenu(MF_SEPARATOR);
    LevelMenu::Build(menu, GetDocument()->LevelChoice());
    m_tone.Build(menu, CTonescribeDoc::Voice());
    menu.AppendMenu(MF_SEPARATOR);
    // A recording instead of what the computer hears, beside where the
    // input is chosen.
    menu.AppendMenu(MF_STRING, ID_FILE_OPEN, Nls::Text("CTonescribeView", kOpenRecording).c_str());
    if (GetDocument()->RecordingOpen()) {
        menu.AppendMenu(MF_STRING | (GetDocument()->RecordingLoop() ? MF_CHECKED : 0u),
                        ID_RECORDING_LOOP, Nls::Text("CTonescribeView", kLoop).c_str());
        menu.AppendMenu(MF_STRING, ID_RECORDING_CLOSE,
                        Nls::Text("CTonescribeView", kCloseRecording).c_str());
    }
    m_recordFrom.Build(menu);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

// The order matters: a helper that claims an id ends the search, and CView's own routing gets only
// what none of them claimed. Tuning and input ids are claimed for every notification code, but act
// only on CN_COMMAND.
BOOL CTonescribeView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // "Open a recording…" is the framework's open command, the application's
    // own (as Ctrl+O reaches it from the frame).
    if (nCode == CN_COMMAND && nID == ID_FILE_OPEN && AfxGetApp() != nullptr) {
        const BOOL handled = AfxGetApp()->OnCmdMsg(nID, nCode, pCmdUI);
        Describe();
        return handled;
    }
    if (nCode == CN_COMMAND && nID == ID_RECORDING_LOOP) {
        GetDocument()->SetRecordingLoop(!GetDocument()->RecordingLoop());
        return TRUE;
    }
    if (nCode == CN_COMMAND && nID == ID_RECORDING_CLOSE) {
        GetDocument()->CloseRecording();
        Describe();
        return TRUE;
    }
    // The code is tested first because the two handlers act as they match, even opening dialogs;
    // they must not run for another notification.
    if (nCode == CN_COMMAND && (OnLevelCommand(nID) || OnToneCommand(nID))) {
        Describe();
        return TRUE;
    }
    analysis::Tuning tuning;
    if (m_tuning.TuningOf(nID, CTonescribeDoc::Tuning(), tuning)) {
        if (nCode == CN_COMMAND) {
            GetDocument()->Retune(tuning);
            Describe();
        }
        return TRUE;
    }
    InputChoice choice;
    if (!m_recordFrom.ChoiceOf(nID, choice)) {
        const BOOL handled = CView::OnCmdMsg(nID, nCode, pCmdUI);
        // A new display is named at once, not at the next frame or tick.
        if (handled && nCode == CN_COMMAND && display::DisplayRegistry::ModeOfCommand(nID) >= 0) {
            Describe();
        }
        return handled;
    }
    if (nCode == CN_COMMAND) {
        AudioSystem::Instance().SetInputChoice(choice);
        // While paused, the choice is only handed to the audio system; a restart here would start
        // recording unasked.
        if (GetDocument()->m_bRecording) {
            RestartCapture();
        }
    }
    return TRUE;
}

// True means the id belonged to this menu, not that something changed: a cancelled dialog or a
// missing reading returns true as well, so that OnCmdMsg stops looking.
bool CTonescribeView::OnLevelCommand(unsigned id) {
    CTonescribeDoc* doc = GetDocument();
    const display::LevelChoice current = doc->LevelChoice();
    display::LevelChoice chosen;
    if (LevelMenu::ChoiceOf(id, current, chosen)) {
        doc->ChooseLevel(chosen.weighting, chosen.slow);
        return true;
    }
    if (id == ID_LEVEL_FORGET) {
        doc->ForgetLevelCalibration();
        return true;
    }
    if (id != ID_LEVEL_CALIBRATE) {
        return false;
    }
    // The reading the user compares with is the one on the screen as the
    // dialog opens: buffers wait while it is up.
    const std::optional<double> reading = doc->LevelReading();
    if (!reading) {
        AfxMessageBox(Nls::Text("CTonescribeView", kNoReading).c_str());
        return true;
    }
    // The prompt shows the reading as the display does, through Shown, while CalibrateLevel below
    // gets the unconverted one beside the typed level.
    const std::string shown = Nls::Number(current.Shown(*reading), 1) + " " + LevelUnit(current);
    const std::string prompt =
        Nls::Fill(Nls::Text("CTonescribeView", kCalibratePrompt), {shown, current.inputName});
    CNumberDialog dialog(Nls::Text("CTonescribeView", kCalibrateTitle).c_str(), prompt.c_str(),
                         94.0, 20.0, 160.0, 1, this);
    if (dialog.DoModal() == IDOK) {
        doc->CalibrateLevel(dialog.Value(), *reading);
    }
    return true;
}

// As with OnLevelCommand, true says the id was recognised, whether or not the dialog was
// confirmed.
bool CTonescribeView::OnToneCommand(unsigned id) {
    CTonescribeDoc* doc = GetDocument();
    audio::Voice voice;
    if (m_tone.VoiceOf(id, CTonescribeDoc::Voice(), voice)) {
        doc->ChooseVoice(voice);
        return true;
    }
    if (id != ID_TONE_FREQUENCY) {
        return false;
    }
    CNumberDialog dialog(Nls::Text("CTonescribeView", kFrequencyTitle).c_str(),
                         Nls::Text("CTonescribeView", kFrequencyPrompt).c_str(), doc->ToneHz(),
                         audio::kLowestToneHz, audio::kHighestToneHz, 1, this);
    if (dialog.DoModal() == IDOK) {
        doc->SetToneHz(dialog.Value());
    }
    return true;
}

void CTonescribeView::OnCopyPicture() {
    AfxSetClipboardPicture(GetDocument()->m_bmpBack);
}

// Call only while recording, as both callers check. OnPlayPause is a toggle: after StopRecording
// it starts the capture, whereas without that call it would pause it.
void CTonescribeView::RestartCapture() {
    CTonescribeDoc* doc = GetDocument();
    doc->StopRecording();
    doc->OnPlayPause();
    m_nIdleTicks = 0;
}
