// Play and Pause: the recording input chosen, the capture (DocumentCapture,
// over the document's device and headers) started or stopped, and what the
// displays and the saved sound make of a pause. The renderer hands each
// returned buffer back while m_bRecording is set. User-interface thread only.
#include "audio/SelectRecordingSource.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CView.h"
#include "platform/nls/Nls.h"

void CTonescribeDoc::OnPlayPause() {
    if (m_bRecording) {
        StopRecording();
        // Paused: what follows the sound ends, and the displays say so.
        m_bPausedByUser = true;
        for (const auto& display : m_displays) {
            display->Pause();
        }
        RedrawShown();
        return;
    }

    // A recording played to its end plays again from its first buffer.
    if (RecordingEnded()) {
        RewindRecording();
    }

    // The recording input: the playback mix, else an analogue input (twice).
    if (!SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT) &&
        !SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_ANALOG) &&
        !SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_ANALOG)) {
        AfxMessageBox(
            Nls::Text("CTonescribeDoc", "Error unable to set recording WAVEOUT device").c_str());
        return;
    }

    // The device, reporting to the first view's window.
    POSITION position = GetFirstViewPosition();
    CView* view = GetNextView(position);
    if (!m_capture.Start(view != nullptr ? view->GetSafeHwnd() : nullptr, m_nBufferBlocks)) {
        return;
    }

    m_bRecording = 1;
    // Play after the user's Pause: the sound Save keeps starts again here,
    // so that it is one take, not two joined without a word.
    if (m_bPausedByUser) {
        m_recentSound.Clear();
        m_bPausedByUser = false;
    }
}

void CTonescribeDoc::OnUpdatePlayPause(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_bRecording);
}

void CTonescribeDoc::StopRecording() {
    if (!m_bRecording) {
        return;
    }
    m_capture.Stop();
    m_bRecording = 0;
    SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE);
}

void CTonescribeDoc::ReleaseCaptureBlock() {
    m_capture.ReleaseBlock();
}
