// Every display through its interface (display/Display.h), one of each made
// by the document from the registry. The two the window is built around draw
// each buffer through the document's own DrawOscilloscope and DrawFourier;
// the others take the buffer and draw it themselves. With nothing recording,
// a change of display or of labels has the display on the screen draw the
// last buffer again at once, so the picture always shows the display the
// caption names and Save keeps what is shown. The measures of the buffer on
// the screen (the analyser's pitch, note and levels) are worked out only when
// a display or the screen reader's description asks.
#include <algorithm>
#include <charconv>
#include <string>

#include "analysis/SpectrogramHistory.h"
#include "display/DisplayRegistry.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

namespace {

double g_historySeconds = 10.0;
analysis::NoteNaming g_noteNaming = analysis::NoteNaming::kLetters;
analysis::Tuning g_tuning;

}  // namespace

void CTonescribeDoc::SetHistorySeconds(double seconds) {
    g_historySeconds = std::clamp(seconds, analysis::SpectrogramHistory::kLeastSeconds,
                                  analysis::SpectrogramHistory::kMostSeconds);
}

double CTonescribeDoc::HistorySeconds() {
    return g_historySeconds;
}

void CTonescribeDoc::SetNoteNaming(analysis::NoteNaming naming) {
    g_noteNaming = naming;
}

analysis::NoteNaming CTonescribeDoc::NoteNaming() {
    return g_noteNaming;
}

void CTonescribeDoc::SetTuning(const analysis::Tuning& tuning) {
    g_tuning.a4Hz = std::clamp(tuning.a4Hz, analysis::kLowestA4Hz, analysis::kHighestA4Hz);
    g_tuning.transpose = std::clamp(tuning.transpose, -24, 24);
}

analysis::Tuning CTonescribeDoc::Tuning() {
    return g_tuning;
}

void CTonescribeDoc::KeepTuning(const analysis::Tuning& tuning) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return;
    }
    char a4[32] = {};
    std::to_chars(a4, a4 + sizeof a4 - 1, tuning.a4Hz);  // the same in every locale
    app->WriteProfileString(kTuningSection, kA4Entry, a4);
    app->WriteProfileString(kTuningSection, kTransposeEntry,
                            std::to_string(tuning.transpose).c_str());
}

analysis::Tuning CTonescribeDoc::KeptTuning() {
    analysis::Tuning kept;
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return kept;
    }
    // What is not a tuning (edited by hand, damaged) is concert pitch.
    kept.a4Hz = analysis::A4OfText(app->GetProfileString(kTuningSection, kA4Entry).str())
                    .value_or(analysis::kConcertA4Hz);
    kept.transpose =
        analysis::TransposeOfText(app->GetProfileString(kTuningSection, kTransposeEntry).str())
            .value_or(0);
    return kept;
}

void CTonescribeDoc::Retune(const analysis::Tuning& tuning) {
    SetTuning(tuning);
    KeepTuning(g_tuning);
    m_nBuffersMeasured = -1;  // its note is named anew
    RedrawShown();
}

BOOL CTonescribeDoc::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // The two of the menu bar go through the message map as it names them.
    const int mode = display::DisplayRegistry::ModeOfCommand(nID);
    if (mode <= kFourier) {
        return CDocument::OnCmdMsg(nID, nCode, pCmdUI);
    }
    if (nCode == CN_COMMAND) {
        ChooseDisplay(mode);
    } else if (nCode == CN_UPDATE_COMMAND_UI && pCmdUI != nullptr) {
        pCmdUI->SetCheck(m_nDisplayMode == mode);
    }
    return TRUE;
}

bool CTonescribeDoc::ChooseDisplay(int mode) {
    if (mode < 0 || mode >= display::DisplayRegistry::Count()) {
        return false;
    }
    if (mode == kOscilloscope) {
        OnOscilloscope();
    } else if (mode == kFourier) {
        OnFourierTransform();
    } else {
        m_nDisplayMode = mode;
        SetTitle(
            Nls::Text("CTonescribeDoc", display::DisplayRegistry::NamesOf(mode).caption).c_str());
        RedrawShown();
    }
    return true;
}

std::string CTonescribeDoc::DescribeShown() {
    return ShownDisplay().Describe(*m_pSource);
}

void CTonescribeDoc::AnalyseShown() {
    if (m_nBuffersAnalysed != m_nBuffersShown) {
        ComputeSpectrum(m_lastBuffer, kMaxSamples);
        m_nBuffersAnalysed = m_nBuffersShown;
    }
}

const analysis::FrameMeasures& CTonescribeDoc::MeasureShown() {
    if (m_nBuffersMeasured != m_nBuffersShown) {
        AnalyseShown();
        // The note held goes on from the buffer just before, when that one
        // was measured (the tuner measures each; the other displays only
        // the one a description asks of, once a second).
        const bool follows = m_nBuffersMeasured == m_nBuffersShown - 1;
        m_measures = analysis::FrameMeasures::Measure(m_lastBuffer, kMaxSamples, m_power, m_nBins,
                                                      m_binWidth, m_pitch, g_tuning.a4Hz,
                                                      follows ? &m_measures : nullptr);
        m_nBuffersMeasured = m_nBuffersShown;
    }
    return m_measures;
}

void CTonescribeDoc::RedrawShown() {
    if (m_bRecording || !HasShownBuffer() || m_bmpBack.Image() == nullptr ||
        m_rectLast.Width() <= 0 || m_rectLast.Height() <= 0) {
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* oldBitmap = memory.SelectObject(&m_bmpBack);
    ShownDisplay().Draw(&memory, m_rectLast, *m_pSource);
    memory.SelectObject(oldBitmap);
    memory.DeleteDC();
    POSITION position = GetFirstViewPosition();
    while (CView* view = GetNextView(position)) {
        view->Invalidate(FALSE);
    }
}
