/*
 * Turns the kept settings and the command line's options into the program's state, then brings up
 * the window. InitInstance applies the input, note names, tuning, voice and level weighting before
 * it registers the document template, so they are in place when the document is made. The display
 * mode and the tone need a live document, so they wait until the shell command has been processed
 * and are reached through m_pView. While the program runs, recorded sound reaches the view through
 * PreTranslateMessage.
 */
#include "app/CTonescribeApp.h"

#include <cstdio>
#include <new>
#include <string>

#include "app/CMainFrame.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/nls/Nls.h"
#include "platform/winmm/AudioSystem.h"
#include "res/Resource.h"
#include "view/CTonescribeView.h"

BEGIN_MESSAGE_MAP(CTonescribeApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CTonescribeApp theApp;

namespace {
constexpr const char* kSoundSection = "Sound";
constexpr const char* kInputEntry = "Input";
constexpr const char* kDisplaySection = "Display";
constexpr const char* kNotesEntry = "Notes";
}  // namespace

CTonescribeApp::CTonescribeApp() : m_pView(nullptr) {
    CTonescribeView::RegisterIn(&m_pView);
    SetAppID("org.tonescribe.Tonescribe");  // the desktop entry's name
}

CTonescribeApp::~CTonescribeApp() = default;

BOOL CTonescribeApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();
    // Must precede the Apply calls, which read and write the settings kept under this key.
    SetRegistryKey("Quillmere");
    LoadStdProfileSettings(0);
    ApplyInputChoice();
    ApplyNoteNaming();
    ApplyTuning();
    ApplyVoiceAndLevel();
    // The fit can only lower the scale: if 4 was asked for and 2 fits, the message names both
    // numbers and m_nScale becomes 2.
    const int scale = AfxFitScale(m_nScale, kMinimumViewWidth, kMinimumViewHeight);
    if (scale < m_nScale) {
        std::fprintf(stderr, "tonescribe: %s\n",
                     Nls::Fill(Nls::Text("CTonescribeApp",
                                         "at --scale %1 this screen could not show the whole "
                                         "display; it is drawn at --scale %2"),
                               {std::to_string(m_nScale), std::to_string(scale)})
                         .c_str());
        m_nScale = scale;
    }

    auto* docTemplate = new (std::nothrow)
        CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTonescribeDoc), RUNTIME_CLASS(CMainFrame),
                           RUNTIME_CLASS(CTonescribeView));
    if (docTemplate == nullptr) {
        return FALSE;
    }
    AddDocTemplate(docTemplate);

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine)) {
        return FALSE;
    }
    if (m_nDisplayOption >= 0 && m_pView != nullptr) {
        m_pView->GetDocument()->ChooseDisplay(m_nDisplayOption);
    }
    if (m_toneOption && m_pView != nullptr) {
        m_pView->GetDocument()->SetToneHz(*m_toneOption);
    }
    // A recording dropped on the window plays in it.
    m_pMainWnd->DragAcceptFiles();
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CTonescribeApp::ApplyInputChoice() {
    AudioSystem& sound = AudioSystem::Instance();
    // With no observer set, handing over the kept choice does not write it back. The command
    // line's choice follows once the observer is in place, so that one is stored.
    sound.SetInputChoiceObserver({});
    sound.SetInputChoice(InputChoice::FromText(GetProfileString(kSoundSection, kInputEntry).str()));
    sound.SetInputChoiceObserver([this](const InputChoice& choice) {
        WriteProfileString(kSoundSection, kInputEntry, choice.ToText().c_str());
    });
    if (!m_strInputOption.IsEmpty()) {
        sound.SetInputChoice(InputChoice::FromText(m_strInputOption.str()));
    }
}

void CTonescribeApp::ApplyNoteNaming() {
    if (!m_strNotesOption.IsEmpty()) {
        WriteProfileString(kDisplaySection, kNotesEntry,
                           m_strNotesOption == "language" ? "" : m_strNotesOption.GetString());
    }
    // Read back after the write above, so a new option and a kept choice take the same path; text
    // other than the three names gives the language's own naming.
    const std::string chosen = GetProfileString(kDisplaySection, kNotesEntry).str();
    const std::string language = Nls::Language();
    CTonescribeDoc::SetNoteNaming(chosen == "letters"   ? analysis::NoteNaming::kLetters
                                  : chosen == "german"  ? analysis::NoteNaming::kGerman
                                  : chosen == "solfege" ? analysis::SolfegeOfLanguage(language)
                                                        : analysis::NoteNamingOfLanguage(language));
}

void CTonescribeApp::ApplyTuning() {
    analysis::Tuning tuning = CTonescribeDoc::KeptTuning();
    // Each option replaces just its own half: --a4 442 alone keeps the stored transposition, and
    // the pair is then stored together.
    if (m_a4Option || m_transposeOption) {
        tuning.a4Hz = m_a4Option.value_or(tuning.a4Hz);
        tuning.transpose = m_transposeOption.value_or(tuning.transpose);
        CTonescribeDoc::KeepTuning(tuning);
    }
    CTonescribeDoc::SetTuning(tuning);
}

void CTonescribeApp::ApplyVoiceAndLevel() {
    audio::Voice voice = CTonescribeDoc::KeptVoice();
    if (m_waveformOption || m_beatsOption) {
        voice.waveform = m_waveformOption.value_or(voice.waveform);
        voice.beatsHz = m_beatsOption.value_or(voice.beatsHz);
        CTonescribeDoc::KeepVoice(voice);
    }
    CTonescribeDoc::SetVoice(voice);
    CTonescribeDoc::LoadLevelWeighting();
}

int CTonescribeApp::ExitInstance() {
    // The observer captured this object, so it is removed before the framework's own exit work.
    AudioSystem::Instance().SetInputChoiceObserver({});
    return CWinApp::ExitInstance();
}

BOOL CTonescribeApp::PreTranslateMessage(MSG* msg) {
    if (msg->message == MM_WIM_DATA && m_pView != nullptr) {
        m_pView->OnWaveInData(msg);
    }
    return CWinApp::PreTranslateMessage(msg);
}
