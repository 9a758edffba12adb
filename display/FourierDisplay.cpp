// The Fourier frame: the smoothed spectrum on a logarithmic frequency axis
// (10 Hz to 100 kHz, a quarter of the plot width per decade) and a linear
// power axis (0 to 1 000 000), with an arrow and a number at every peak.
#include <cmath>
#include <limits>

#include "display/IntToText.h"
#include "doc/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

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
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return static_cast<int>(v >= kMax ? kMax : v <= kMin ? kMin : v);
}

}  // namespace

void CTonescribeDoc::DrawFourier(CDC* dc, CRect client, const short* samples, int count) {
    ComputeSpectrum(samples, count);

    const int W = client.Width();
    const int H = client.Height();
    const int L = W / 8;
    const int T = H / 8;
    const int right = W * 7 / 8;
    const int B = H * 7 / 8;
    const int PW = right - L;
    const int PH = B - T;
    dc->FillSolidRect(client, kBlack);

    CPen* oldPen = dc->SelectObject(&m_penGrid);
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

    CFont* oldFont = dc->SelectObject(&m_fontSmall);
    dc->SetTextColor(kSilver);
    dc->TextOut(L - 10, B + 2, "10Hz");
    dc->TextOut(L + PW / 4 - 10, B + 2, "100Hz");
    dc->TextOut(L + PW / 2 - 10, B + 2, "1kHz");
    dc->TextOut(L + PW * 3 / 4 - 10, B + 2, "10kHz");
    dc->TextOut(L + PW - 10, B + 2, "100kHz");

    dc->SelectObject(&m_penSpectrum);
    if (m_bShowLabels) {
        dc->SetTextColor(kPeakText);
        for (int j = 0; j < m_nPeaks; ++j) {
            const double g = std::log10(m_peakFreq[j]);
            if (g >= 1 && g <= 5) {
                const int x = Coordinate(PW * (g - 1) / 4 + L);
                const int y = T - 20;
                dc->TextOut(x + 7, y, IntToText(static_cast<int>(m_peakFreq[j])));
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
    for (int k = 0; k < m_nBins; ++k) {
        const double f = k * m_binWidth;
        const double g = std::log10(f);
        if (g >= 1 && g <= 5) {
            dc->LineTo(Coordinate(PW * (g - 1) / 4 + L),
                       Coordinate(B - PH * m_smoothed[k] / 1000000));
        }
    }
    dc->SelectObject(oldPen);
}
