// The oscilloscope frame: a 10 x 10 grid, the timebase label, the frequency
// and level read-outs, and the trace triggered on a rising zero crossing.
// Screen arithmetic is in 32-bit integers, products before divisions,
// truncating toward zero.
#include "display/IntToText.h"
#include "display/OscilloscopeReadout.h"
#include "doc/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

namespace {
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kLabelGrey = 0x808080;
constexpr COLORREF kFresh = 0xFF8080;
constexpr COLORREF kStale = 0x804040;
}  // namespace

// The spectrum is computed first because the frequency read-out below uses the peak table. Grid,
// labels and trace follow in that order, so the trace lies on top.
void CTonescribeDoc::DrawOscilloscope(CDC* dc, CRect client, const short* samples, int count) {
    ComputeSpectrum(samples, count);

    const int W = client.Width();
    const int H = client.Height();
    const int T = client.top;
    dc->FillSolidRect(client, kBlack);

    CPen* oldPen = dc->SelectObject(&m_penGrid);
    // Only the nine inner lines are drawn: a width of 800 puts them at x 80 to 720.
    for (int i = 1; i <= 9; ++i) {
        dc->MoveTo(W * i / 10, 0);
        dc->LineTo(W * i / 10, H);
        dc->MoveTo(0, H * i / 10);
        dc->LineTo(W, H * i / 10);
    }

    CFont* oldFont = dc->SelectObject(&m_fontSmall);
    dc->SetTextColor(kLabelGrey);
    dc->TextOut(5, H * 9 / 10 + 2, m_nTimebase == 0 ? "2.5ms" : "250us");
    dc->TextOut(5, H * 9 / 10 + 20, "per div");

    if (m_bShowLabels) {
        dc->SelectObject(&m_fontLarge);
        const FrequencyReadout frequency = UpdateFrequencyReadout(m_peakFreq, m_peakAmp, m_nPeaks);
        if (frequency.kind != FrequencyReadout::None) {
            dc->SetTextColor(frequency.kind == FrequencyReadout::Fresh ? kFresh : kStale);
            dc->TextOut(5, 5, IntToText(frequency.hz) + " Hz");
        }
        dc->SetTextColor(kFresh);
        dc->TextOut(W - 200, 5, IntToText(UpdateLevelReadout(samples)) + " dB");
    }
    dc->SelectObject(oldFont);

    dc->SelectObject(&m_penTrace);
    // Stays 0 when no rising crossing is found, so the trace then begins with the buffer's first
    // sample.
    int start = 0;
    for (int i = 1; i < m_nBufferBlocks * 800; ++i) {
        if (samples[i - 1] < 0 && samples[i] > 0) {
            start = i;
            break;
        }
    }
    // Timebase 0 gives step 1 and 1103 samples across the window; timebase 1 gives step 10 and 110
    // samples, a tenth of the time.
    const int step = 9 * m_nTimebase + 1;
    const int n = 1103 / step;
    for (int s = start; s < start + n; ++s) {
        // The division comes before the multiplication by step, so with step 10 the points fall on
        // multiples of ten pixels.
        const int x = ((W * (s - start)) / 1102) * step;
        // The 16-bit range fills the height: with H = 400, a sample of 16384 lies 100 pixels above
        // the middle.
        const int y = T + H / 2 - (H * samples[s]) / 65536;
        if (s == start) {
            dc->MoveTo(x, y);
        } else {
            dc->LineTo(x, y);
        }
    }
    dc->SelectObject(oldPen);
}
