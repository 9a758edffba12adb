// The peak finder: walks of up to five positions from every third bin climb
// the slope towards the nearest maximum; a sign change from positive to
// negative between bins x and x+1 is a candidate, placed between the two bins
// by the ratio of the truncated slopes and kept when it is far enough above
// the last peak, strong enough, and no harmonic of a stronger earlier peak.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "doc/CTonescribeDoc.h"

namespace {

constexpr int kStartSpacing = 3;
constexpr int kWalkLength = 5;
constexpr double kMinSpacingHz = 1.0;
constexpr double kStrengthThreshold = 50000.0;
constexpr double kHarmonicTolerance = 0.02;

// Truncates toward zero like a plain conversion, but a slope beyond the 32-bit
// range (only a count that is not a power of two produces one) is clamped and
// NaN becomes 0, where the plain conversion would be undefined.
int TruncateSlope(double slope) {
    if (std::isnan(slope)) {
        return 0;
    }
    if (slope >= 2147483647.0) {
        return std::numeric_limits<int>::max();
    }
    if (slope <= -2147483648.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(slope);
}

}  // namespace

void CTonescribeDoc::FindPeaks() {
    m_nPeaks = 0;
    double last = 0.0;
    const int bins = std::min(m_nBins, kMaxSamples);
    const int lo = m_nFilterWidth;
    const int hi = bins - m_nFilterWidth;
    // The pair (hi, hi + 1) must stay inside the arrays whatever the margin.
    if (lo < 0 || hi + 1 >= kMaxSamples) {
        return;
    }

    for (int start = lo; start < hi; start += kStartSpacing) {
        int x = start;
        for (int step = 0; step < kWalkLength; ++step) {
            if (x < lo || x > hi) {
                break;
            }
            const int s0 = TruncateSlope(m_slope[x]);
            const int s1 = TruncateSlope(m_slope[x + 1]);
            if (s0 > 0 && s1 < 0) {
                // 64-bit so that -INT_MIN cannot overflow.
                const std::int64_t q = -static_cast<std::int64_t>(s1) / s0;
                const double f = (x + 1.0 / (static_cast<double>(q) + 1.0)) * m_binWidth;
                const double a = m_smoothed[x] + m_smoothed[x + 1];
                bool keep = f - last > kMinSpacingHz && a > kStrengthThreshold;
                for (int j = 0; keep && j < m_nPeaks; ++j) {
                    const double r = f / m_peakFreq[j];
                    const double h = std::floor(r + 0.5);
                    if (std::fabs(r - h) / h < kHarmonicTolerance && m_peakAmp[j] > a) {
                        keep = false;
                    }
                }
                if (keep) {
                    m_peakFreq[m_nPeaks] = f;
                    m_peakAmp[m_nPeaks] = a;
                    ++m_nPeaks;
                    if (m_nPeaks == kMaxPeaks) {
                        return;
                    }
                    last = f;
                }
            }
            x += s0 > 0 ? 1 : -1;
        }
    }
}
