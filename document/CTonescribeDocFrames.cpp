// One frame per returned capture buffer: drawn off-screen into the back
// buffer, copied to the window in one block, and the buffer handed back to
// the device while recording.
//
// Only a complete buffer (4096 samples) is drawn. One cut short by a stop
// (Pause) holds a count that is not a power of two, whose transform is no
// spectrum of its samples: drawn, it would freeze the picture on a frequency
// that is not in the sound. So the picture and its read-outs stay on the
// last complete frame; the short buffer is still handed back while recording.
#include <cstring>
#include <string>

#include "display/FrameDrawing.h"
#include "display/fourier/FourierFrame.h"
#include "display/oscilloscope/OscilloscopeFrame.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

// What the two frames are drawn from: the document's pens, fonts, settings,
// the analysis of the buffer just computed and the read-outs as they stand
// (DrawOscilloscope advances them first).
FrameInputs CTonescribeDoc::DrawingInputs() {
    FrameInputs in;
    in.Tools(m_penGrid, m_penTrace, m_penSpectrum, m_fontSmall, m_fontLarge)
        .Settings(m_nTimebase, m_bShowLabels != 0, m_nBufferBlocks)
        .Analysis(m_peakFreq, m_peakAmp, m_nPeaks, m_smoothed, m_nBins, m_binWidth);
    in.frequency = ShownFrequencyReadout(m_peakFreq, m_peakAmp, m_nPeaks);
    in.levelDb = ShownLevelReadout();
    return in;
}

void CTonescribeDoc::DrawOscilloscope(CDC* dc, CRect client, const short* samples, int count) {
    ComputeSpectrum(samples, count);
    FrameInputs in = DrawingInputs();
    // The read-outs advance only while they are shown.
    if (m_bShowLabels) {
        in.frequency = UpdateFrequencyReadout(m_peakFreq, m_peakAmp, m_nPeaks);
        in.levelDb = UpdateLevelReadout(samples);
    }
    DrawOscilloscopeFrame(dc, client, samples, in);
}

void CTonescribeDoc::DrawFourier(CDC* dc, CRect client, const short* samples, int count) {
    ComputeSpectrum(samples, count);
    const FrameInputs in = DrawingInputs();
    DrawFourierFrame(dc, client, in);
    DrawFourierPlace(dc, client, in, m_pSource->RecordingPlace());
}

void CTonescribeDoc::RenderBuffer(CDC* clientDC, CRect client, WAVEHDR* header) {
    if (header->dwBytesRecorded / 2 >= static_cast<DWORD>(kMaxSamples) &&
        header->lpData != nullptr) {
        const auto* samples = reinterpret_cast<const short*>(header->lpData);
        const int count = static_cast<int>(header->dwBytesRecorded / 2);

        CDC memory;
        memory.CreateCompatibleDC(clientDC);
        if (m_rectLast != client) {
            m_bmpBack.DeleteObject();
            m_bmpBack.CreateCompatibleBitmap(clientDC, client.Width(), client.Height());
            m_rectLast = client;
        }
        CBitmap* oldBitmap = memory.SelectObject(&m_bmpBack);
        // What the displays and the descriptions read of this buffer.
        std::memcpy(m_lastBuffer, samples, sizeof m_lastBuffer);
        ++m_nBuffersShown;
        if (m_nDisplayMode == 0) {
            DrawOscilloscope(&memory, client, samples, count);
        } else if (m_nDisplayMode == 1) {
            DrawFourier(&memory, client, samples, count);
        }
        if (m_nDisplayMode <= kFourier) {
            m_nBuffersAnalysed = m_nBuffersShown;
        }
        // Every display hears of the buffer; the one on the screen, if it is
        // not one of the two above, takes it and draws it.
        for (int mode = 0; mode < static_cast<int>(m_displays.size()); ++mode) {
            display::Display& display = DisplayAt(mode);
            if (mode != m_nDisplayMode) {
                display.Miss(*m_pSource);
            } else if (mode > kFourier) {
                display.Take(*m_pSource);
                display.Draw(&memory, client, *m_pSource);
            }
        }
        clientDC->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
        memory.SelectObject(oldBitmap);
        memory.DeleteDC();
        m_recentSound.Append(samples, count);
    }
    if (m_bRecording) {
        waveInAddBuffer(m_hWaveIn, header, sizeof(WAVEHDR));
    }
}
