// The displays Tonescribe adds beside the two it is built around: the
// spectrogram of the last seconds and the tuner. The spectrogram's history
// follows the buffers only while it is on; switched to, it is made from the
// sound kept for Save (the last 30 s since Play), so that it shows the
// seconds just past at once while the other displays cost nothing more. The
// measures of the buffer on the screen (the analyser's pitch, note and
// levels) are worked out only when the tuner or the screen reader's
// description asks.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "document/CTonescribeDoc.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CView.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

namespace {

double g_historySeconds = 10.0;
analysis::NoteNaming g_noteNaming = analysis::NoteNaming::kLetters;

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

void CTonescribeDoc::OnSpectrogram() {
    m_nDisplayMode = kSpectrogram;
    SetTitle(Nls::Text("CTonescribeDoc", "Spectrogram").c_str());
    RedrawShown();
}

void CTonescribeDoc::OnUpdateSpectrogram(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_nDisplayMode == kSpectrogram);
}

void CTonescribeDoc::OnTuner() {
    m_nDisplayMode = kTuner;
    SetTitle(Nls::Text("CTonescribeDoc", "Tuner").c_str());
    RedrawShown();
}

void CTonescribeDoc::OnUpdateTuner(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_nDisplayMode == kTuner);
}

bool CTonescribeDoc::ChooseDisplay(int mode) {
    switch (mode) {
        case kOscilloscope:
            OnOscilloscope();
            return true;
        case kFourier:
            OnFourierTransform();
            return true;
        case kSpectrogram:
            OnSpectrogram();
            return true;
        case kTuner:
            OnTuner();
            return true;
        default:
            return false;
    }
}

void CTonescribeDoc::FollowWithHistory() {
    if (m_bHistoryFollows) {
        return;
    }
    m_bHistoryFollows = true;
    m_pHistory->Clear();
    // The kept sound is whole buffers ending with the last one drawn: the
    // history's columns line up with the buffers as when it follows them.
    const std::vector<short> kept = m_recentSound.Samples();
    const auto span = static_cast<std::size_t>(
        std::ceil(m_pHistory->Seconds() * analysis::SpectrogramHistory::kSampleRate / kMaxSamples) *
        kMaxSamples);
    const std::size_t from = kept.size() > span ? kept.size() - span : 0;
    m_pHistory->Add(kept.data() + from, static_cast<int>(kept.size() - from));
}

void CTonescribeDoc::DrawSpectrogram(CDC* dc, CRect client) {
    FollowWithHistory();
    SpectrogramInputs in;
    in.history = m_pHistory.get();
    in.paused = !m_bRecording;
    in.naming = g_noteNaming;
    DrawSpectrogramFrame(dc, client, in, m_spectrogramTools);
}

void CTonescribeDoc::DrawTuner(CDC* dc, CRect client) {
    TunerInputs in;
    in.measured = HasShownBuffer();
    if (in.measured) {
        in.measures = MeasureShown();
    }
    in.toneOn = m_bGeneratorOn != 0;
    in.toneHz = m_nGenFrequency;
    in.paused = !m_bRecording;
    in.naming = g_noteNaming;
    DrawTunerFrame(dc, client, in, m_tunerTools);
}

const analysis::FrameMeasures& CTonescribeDoc::MeasureShown() {
    if (m_nBuffersMeasured != m_nBuffersShown) {
        // m_power is still the last buffer's: only drawing a buffer
        // computes a spectrum.
        m_measures = analysis::FrameMeasures::Measure(m_lastBuffer, kMaxSamples, m_power, m_nBins,
                                                      m_binWidth, m_pitch);
        m_nBuffersMeasured = m_nBuffersShown;
    }
    return m_measures;
}

void CTonescribeDoc::RedrawShown() {
    if (m_bRecording || m_nDisplayMode < kSpectrogram || !HasShownBuffer() ||
        m_bmpBack.Image() == nullptr || m_rectLast.Width() <= 0 || m_rectLast.Height() <= 0) {
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* oldBitmap = memory.SelectObject(&m_bmpBack);
    if (m_nDisplayMode == kSpectrogram) {
        DrawSpectrogram(&memory, m_rectLast);
    } else {
        DrawTuner(&memory, m_rectLast);
    }
    memory.SelectObject(oldBitmap);
    memory.DeleteDC();
    POSITION position = GetFirstViewPosition();
    while (CView* view = GetNextView(position)) {
        view->Invalidate(FALSE);
    }
}
