/*
 * Paints one oscilloscope picture in layers: black background, grid, captions and read-outs, then
 * the waveform on top. The read-outs arrive ready made in `in`; the samples are only searched for
 * a starting point and plotted. The pens and fonts are borrowed, so the pen and font selected
 * before are put back before returning.
 */
#include "display/oscilloscope/OscilloscopeFrame.h"

#include <string>

#include "display/IntToText.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/nls/Nls.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kLabelGrey = 0x808080;
constexpr COLORREF kFresh = 0xFF8080;
constexpr COLORREF kStale = 0x804040;

}  // namespace

void DrawOscilloscopeFrame(CDC* dc, CRect client, const short* samples, const FrameInputs& in) {
    const int W = client.Width();
    const int H = client.Height();
    const int T = client.top;
    dc->FillSolidRect(client, kBlack);

    CPen* oldPen = dc->SelectObject(in.grid);
    for (int i = 1; i <= 9; ++i) {
        dc->MoveTo(W * i / 10, 0);
        dc->LineTo(W * i / 10, H);
        dc->MoveTo(0, H * i / 10);
        dc->LineTo(W, H * i / 10);
    }

    CFont* oldFont = dc->SelectObject(in.smallFont);
    dc->SetTextColor(kLabelGrey);
    //: The oscilloscope's time per division of its grid.
    const std::string timebase = Nls::Text("FrameDrawing", "2.5ms");
    dc->TextOut(5, H * 9 / 10 + 2, in.timebase == 0 ? timebase.c_str() : "250us");
    dc->TextOut(5, H * 9 / 10 + 20, Nls::Text("FrameDrawing", "per div").c_str());

    if (in.showLabels) {
        dc->SelectObject(in.largeFont);
        if (in.frequency.kind != FrequencyReadout::None) {
            dc->SetTextColor(in.frequency.kind == FrequencyReadout::Fresh ? kFresh : kStale);
            dc->TextOut(5, 5, IntToText(in.frequency.hz) + " Hz");
        }
        dc->SetTextColor(kFresh);
        dc->TextOut(W - 200, 5, IntToText(in.levelDb) + " dB");
    }
    dc->SelectObject(oldFont);

    dc->SelectObject(in.trace);
    // Without a step from below to above zero in the search range, start stays 0 and the trace
    // begins at the buffer's first sample.
    int start = 0;
    for (int i = 1; i < in.triggerSearch; ++i) {
        if (samples[i - 1] < 0 && samples[i] > 0) {
            start = i;
            break;
        }
    }
    // Timebase 0 plots 1103 samples at step 1; timebase 1 plots 110 at step 10, a tenth of the
    // sound over about the same width, hence 250us per division.
    const int step = 9 * in.timebase + 1;
    const int n = 1103 / step;
    for (int s = start; s < start + n; ++s) {
        const int x = ((W * (s - start)) / 1102) * step;
        // Full scale spans the height: with H 400 and T 0, a sample of 16384 lies at 200 - 100 =
        // 100.
        const int y = T + H / 2 - (H * samples[s]) / 65536;
        if (s == start) {
            dc->MoveTo(x, y);
        } else {
            dc->LineTo(x, y);
        }
    }
    dc->SelectObject(oldPen);
}
