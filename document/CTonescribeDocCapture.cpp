// The double-buffered capture: 44100 Hz, mono, 16 bits, two buffers of
// m_nBufferBlocks * 4096 bytes in one block of committed memory that the
// document holds from one start to the next (late buffers of a stop are
// still drawn from it). The renderer hands each returned buffer back while
// m_bRecording is set. User-interface thread only.
#include <cstdio>
#include <cstring>

#include "audio/SelectRecordingSource.h"
#include "document/CTonescribeDoc.h"
#include "platform/base/VirtualMemory.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CView.h"
#include "platform/nls/Nls.h"

namespace {

constexpr UINT kHeaderSize = sizeof(WAVEHDR);

// Takes the input device down: reset (every queued buffer comes back),
// unprepare the first `prepared` headers, close. The one teardown of a
// failing start and of a stop.
void CloseCapture(HWAVEIN device, WAVEHDR* first, WAVEHDR* second, int prepared) {
    waveInReset(device);
    if (prepared >= 1) {
        waveInUnprepareHeader(device, first, kHeaderSize);
    }
    if (prepared >= 2) {
        waveInUnprepareHeader(device, second, kHeaderSize);
    }
    waveInClose(device);
}

// `message` (English, translated here) with the device's code in hex for %1.
void ShowFailure(const char* message, MMRESULT code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(code));
    AfxMessageBox(Nls::Fill(Nls::Text("CTonescribeDoc", message), {hex}).c_str());
}

}  // namespace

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

    // The recording input: the playback mix, else an analogue input (twice).
    if (!SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT) &&
        !SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_ANALOG) &&
        !SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_ANALOG)) {
        AfxMessageBox(
            Nls::Text("CTonescribeDoc", "Error unable to set recording WAVEOUT device").c_str());
        return;
    }

    // A fresh block, headers and format.
    ReleaseCaptureBlock();
    std::memset(&m_waveHdr1, 0, sizeof m_waveHdr1);
    std::memset(&m_waveHdr2, 0, sizeof m_waveHdr2);
    m_waveFormat.wFormatTag = WAVE_FORMAT_PCM;
    m_waveFormat.nChannels = 1;
    m_waveFormat.nSamplesPerSec = 44100;
    m_waveFormat.wBitsPerSample = 16;
    m_waveFormat.nBlockAlign =
        static_cast<WORD>(m_waveFormat.nChannels * (m_waveFormat.wBitsPerSample / 8));
    m_waveFormat.nAvgBytesPerSec = m_waveFormat.nBlockAlign * m_waveFormat.nSamplesPerSec;
    m_waveFormat.cbSize = 0;

    // The device, reporting to the first view's window.
    POSITION position = GetFirstViewPosition();
    CView* view = GetNextView(position);
    const HWND window = view != nullptr ? view->GetSafeHwnd() : nullptr;
    if (waveInOpen(&m_hWaveIn, WAVE_MAPPER, &m_waveFormat, reinterpret_cast<DWORD_PTR>(window), 0,
                   CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
        AfxMessageBox(Nls::Text("CTonescribeDoc", "Can't open WAVE In Device!").c_str());
        return;
    }

    // The block: buffer 1 at its start, buffer 2 in its middle.
    const DWORD length = static_cast<DWORD>(m_nBufferBlocks) << 12;
    m_waveHdr1.dwBufferLength = length;
    m_waveHdr2.dwBufferLength = length;
    auto* block = static_cast<char*>(
        VirtualAlloc(nullptr, 2 * static_cast<std::size_t>(length), MEM_COMMIT, PAGE_READWRITE));
    if (block == nullptr) {
        AfxMessageBox(
            Nls::Text("CTonescribeDoc", "ERROR: Can't allocate memory for WAVE buffer!\n").c_str());
        waveInClose(m_hWaveIn);
        return;
    }
    m_waveHdr1.lpData = block;
    m_waveHdr2.lpData = block + length;

    // Prepare, queue, start; on a failure tear down what was done so far.
    struct Step {
        MMRESULT (*call)(HWAVEIN, WAVEHDR*, UINT);
        WAVEHDR* header;
        const char* message;
    };
    const Step steps[] = {
        {waveInPrepareHeader, &m_waveHdr1,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error preparing WAVEHDR 1! -- %1\n")},
        {waveInPrepareHeader, &m_waveHdr2,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error preparing WAVEHDR 2! -- %1\n")},
        {waveInAddBuffer, &m_waveHdr1,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error queueing WAVEHDR 1! -- %1\n")},
        {waveInAddBuffer, &m_waveHdr2,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error queueing WAVEHDR 2! -- %1\n")},
    };
    int prepared = 0;
    for (const Step& step : steps) {
        const MMRESULT result = step.call(m_hWaveIn, step.header, kHeaderSize);
        if (result != MMSYSERR_NOERROR) {
            CloseCapture(m_hWaveIn, &m_waveHdr1, &m_waveHdr2, prepared);
            ShowFailure(step.message, result);
            return;
        }
        if (step.call == waveInPrepareHeader) {
            ++prepared;
        }
    }
    if (const MMRESULT result = waveInStart(m_hWaveIn); result != MMSYSERR_NOERROR) {
        CloseCapture(m_hWaveIn, &m_waveHdr1, &m_waveHdr2, 2);
        ShowFailure(QT_TRANSLATE_NOOP("CTonescribeDoc", "Error starting record! -- %1\n"), result);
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
    CloseCapture(m_hWaveIn, &m_waveHdr1, &m_waveHdr2, 2);
    m_bRecording = 0;
    SelectRecordingSource(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE);
}

void CTonescribeDoc::ReleaseCaptureBlock() {
    if (m_waveHdr1.lpData != nullptr) {
        VirtualFree(m_waveHdr1.lpData, 0, MEM_RELEASE);
        m_waveHdr1.lpData = nullptr;
        m_waveHdr2.lpData = nullptr;
    }
}
