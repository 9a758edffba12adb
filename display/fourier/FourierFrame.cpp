/*
 * Paints the spectrum plot straight onto a device context, holding no state between calls. The
 * plot takes the middle three quarters of the view; grid, axis numbers, peak arrows and curve
 * follow in that order, so the curve lies on top. Arrows and curve turn a frequency into an x by
 * the same formula, which keeps each arrow over its bin. The place text is a separate call that a
 * caller makes after the frame, since the frame fills the whole view first.
 */
#include "display/fourier/FourierFrame.h"

#include <cmath>
#include <limits>

#include "display/IntToText.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kPeakText = 0xFF8080;
// Truncates toward zero to a screen coordinate. A value beyond the 32-bit
// range (a power far off the plot) is clamped, where a plain conversion would
// be undefined; NaN becomes 0.
int Coordinate(double v) {
    if (!(v == v)) {
        return 0;
    }
    // Both limits fit a double exactly, so a clamped value converts back to int without overflow.
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return static_cast<int>(v >= kMax ? kMax : v <= kMin ? kMin : v);
}

}  // namespace

void DrawFourierFrame(CDC* dc, CRect client, const FrameInputs& in) {
    const int W = client.Width();
    const int H = client.Height();
    const int L = W / 8;
    const int T = H / 8;
    const int right = W * 7 / 8;
    const int B = H * 7 / 8;
    const int PW = right - L;
    const int PH = B - T;
    dc->FillSolidRect(client, kBlack);

    CPen* oldPen = dc->SelectObject(in.grid);
    for (int i = 0; i <= 4; ++i) {
        // Multiplying before dividing puts the last line exactly on the right edge: with PW = 601,
        // i = 4 gives 601, where 601 / 4 * 4 would give 600.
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

    dc->SelectObject(in.spectrum);
    if (in.showLabels) {
        dc->SetTextColor(kPeakText);
        for (int j = 0; j < in.peaks; ++j) {
            const double g = std::log10(in.peakFreq[j]);
            // The range test also drops a frequency of 0 (log10 gives minus infinity) and a
            // negative one (NaN).
            if (g >= 1 && g <= 5) {
                // Four decades share the width: at W = 800, L is 100 and PW is 600, so 1000 Hz (g
                // = 3) lands at 600 * 2 / 4 + 100 = 400.
                const int x = Coordinate(PW * (g - 1) / 4 + L);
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

    // The curve starts from the plot's bottom left corner, so its first segment rises from there
    // to the first bin at or above 10 Hz.
    dc->MoveTo(L, B);
    for (int k = 0; k < in.bins; ++k) {
        const double f = k * in.binWidth;
        const double g = std::log10(f);
        if (g >= 1 && g <= 5) {
            dc->LineTo(Coordinate(PW * (g - 1) / 4 + L),
                       Coordinate(B - PH * in.smoothed[k] / 1000000));
        }
    }
    dc->SelectObject(oldPen);
}

void DrawFourierPlace(CDC* dc, CRect client, const FrameInputs& in, const std::string& place) {
    if (place.empty() || in.smallFont == nullptr) {
        return;
    }
    CFont* old = dc->SelectObject(in.smallFont);
    dc->SetTextColor(0xC0C0C0);
    dc->SetBkColor(0x000000);
    dc->TextOut(client.left + 8, client.bottom - in.smallFont->CellHeight() - 4, place.c_str());
    dc->SelectObject(old);
}
