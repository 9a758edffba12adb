/*
 * Draws each frame in layers: black fill, grid, texts, then the curve, so that later strokes cover
 * earlier ones. The drawing functions read everything from FrameInputs and put back the pen and
 * font they found in the device context, so no borrowed tool stays selected after they return. The
 * oscilloscope works out its positions in integers, while the Fourier frame computes its curve and
 * peaks in doubles and passes them through Coordinate.
 */
#include "display/FrameDrawing.h"

#include <cmath>
#include <limits>
#include <string>

#include "display/IntToText.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/nls/Nls.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kLabelGrey = 0x808080;
constexpr COLORREF kSilver = 0xC0C0C0;
// COLORREF holds red in its lowest byte, so 0xFF8080 is blue 255, green 128, red 128: a light
// blue. kStale is the same hue at half the brightness.
constexpr COLORREF kFresh = 0xFF8080;
constexpr COLORREF kStale = 0x804040;
constexpr COLORREF kPeakText = 0xFF8080;

// Truncates toward zero to a screen coordinate. A value beyond the 32-bit
// range (a power far off the plot) is clamped, where a plain conversion would
// be undefined; NaN becomes 0.
int Coordinate(double v) {
    // NaN is the one value unequal to itself. It has to be caught first, since both range
    // comparisons below are false for it and it would reach the cast.
    if (!(v == v)) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return static_cast<int>(v >= kMax ? kMax : v <= kMin ? kMin : v);
}

}  // namespace

void CreateFramePens(CPen& trace, CPen& spectrum, CPen& grid) {
    trace.CreatePen(PS_SOLID, 2, 0xB4FFB4);
    spectrum.CreatePen(PS_SOLID, 2, 0xB4B4FF);
    grid.CreatePen(PS_SOLID, 2, 0x646464);
}

void CreateFrameFonts(CFont& small, CFont& large) {
    small.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
    large.CreateFont(50, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
}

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
        // With None the place stays blank, while the level is drawn regardless of the frequency's
        // kind.
        if (in.frequency.kind != FrequencyReadout::None) {
            dc->SetTextColor(in.frequency.kind == FrequencyReadout::Fresh ? kFresh : kStale);
            dc->TextOut(5, 5, IntToText(in.frequency.hz) + " Hz");
        }
        dc->SetTextColor(kFresh);
        dc->TextOut(W - 200, 5, IntToText(in.levelDb) + " dB");
    }
    dc->SelectObject(oldFont);

    dc->SelectObject(in.trace);
    int start = 0;
    // Starts at 1 so that samples[i - 1] exists. A negative sample at 40 followed by a positive
    // one at 41 gives start = 41; with no such pair the trace begins at sample 0. For a search of
    // 1600 the last sample read is at most 1599 + 1102 = 2701.
    for (int i = 1; i < in.triggerSearch; ++i) {
        if (samples[i - 1] < 0 && samples[i] > 0) {
            start = i;
            break;
        }
    }
    // Ten divisions of 2.5 ms are 25 ms, about 1103 samples at 44.1 kHz. Timebase 1 gives step 10
    // and n = 110, a tenth of the time over the same width.
    const int step = 9 * in.timebase + 1;
    const int n = 1103 / step;
    for (int s = start; s < start + n; ++s) {
        // The quotient is truncated before it is multiplied by step, so at timebase 1 x moves in
        // multiples of 10: W = 640 and the fifth sample after start give 2 * 10 = 20.
        const int x = ((W * (s - start)) / 1102) * step;
        const int y = T + H / 2 - (H * samples[s]) / 65536;
        if (s == start) {
            dc->MoveTo(x, y);
        } else {
            dc->LineTo(x, y);
        }
    }
    dc->SelectObject(oldPen);
}

void DrawFourierFrame(CDC* dc, CRect client, const FrameInputs& in) {
    const int W = client.Width();
    const int H = client.Height();
    // An eighth is left free on each side. At 640 x 480 the plot runs from x = 80 to 560 and y =
    // 60 to 420, so PW = 480 and PH = 360.
    const int L = W / 8;
    const int T = H / 8;
    const int right = W * 7 / 8;
    const int B = H * 7 / 8;
    const int PW = right - L;
    const int PH = B - T;
    dc->FillSolidRect(client, kBlack);

    CPen* oldPen = dc->SelectObject(in.grid);
    for (int i = 0; i <= 4; ++i) {
        const int x = L + PW * i / 4;
        dc->MoveTo(x, T);
        dc->LineTo(x, B);
    }
    for (int i = 0; i <= 10; ++i) {
        const int y = T + PH * i / 10;
        dc->MoveTo(L, y);
        dc->LineTo(right, y);
    }

    CFont* oldFont = dc->SelectObject(in.smallFont);
    dc->SetTextColor(kSilver);
    dc->TextOut(L - 10, B + 2, "10Hz");
    dc->TextOut(L + PW / 4 - 10, B + 2, "100Hz");
    dc->TextOut(L + PW / 2 - 10, B + 2, "1kHz");
    dc->TextOut(L + PW * 3 / 4 - 10, B + 2, "10kHz");
    dc->TextOut(L + PW - 10, B + 2, "100kHz");

    // Selected ahead of the labels because the peak arrows are drawn with this pen too; it then
    // stays for the curve.
    dc->SelectObject(in.spectrum);
    if (in.showLabels) {
        dc->SetTextColor(kPeakText);
        for (int j = 0; j < in.peaks; ++j) {
            const double g = std::log10(in.peakFreq[j]);
            if (g >= 1 && g <= 5) {
                // Four decades share the width: 1000 Hz has g = 3, so with PW = 480 and L = 80 x
                // is 480 * 2 / 4 + 80 = 320.
                const int x = Coordinate(PW * (g - 1) / 4 + L);
                // Arrows sit at a fixed height in the top margin, their tips 5 pixels above the
                // plot, whatever the peak's power.
                const int y = T - 20;
                dc->TextOut(x + 7, y, IntToText(static_cast<int>(in.peakFreq[j])));
                dc->MoveTo(x, y);
                dc->LineTo(x, y + 15);
                dc->MoveTo(x - 4, y + 10);
                dc->LineTo(x, y + 15);
                dc->LineTo(x + 4, y + 10);
            }
        }
    }
    dc->SelectObject(oldFont);

    dc->MoveTo(L, B);
    for (int k = 0; k < in.bins; ++k) {
        const double f = k * in.binWidth;
        const double g = std::log10(f);
        // Bin 0 has f = 0 and a logarithm of minus infinity, so this test skips it along with bins
        // outside the axis. The first bin inside is joined to the bottom left corner by the MoveTo
        // above.
        if (g >= 1 && g <= 5) {
            // A power of 250000 with PH = 360 rises 90 pixels from B. Powers above 1000000 carry
            // the line above the plot's top edge.
            dc->LineTo(Coordinate(PW * (g - 1) / 4 + L),
                       Coordinate(B - PH * in.smoothed[k] / 1000000));
        }
    }
    dc->SelectObject(oldPen);
}
