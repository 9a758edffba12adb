// The peak search written the plain way, for comparison with the library's:
// a walk of up to five bins from every third bin between the margins, with
// no walk skipped. Slopes are truncated toward zero, clamped to the 32-bit
// range, NaN as 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analysis/Analysis.h"

inline int ReferenceTruncate(double v) {
    if (v != v) {
        return 0;
    }
    return static_cast<int>(std::min(std::max(v, -2147483648.0), 2147483647.0));
}

inline int ReferencePeakWalk(const double* slope, const double* smoothed, int bins, double binWidth,
                             int margin, double* peakFreq, double* peakAmp) {
    int peaks = 0;
    double last = 0.0;
    bins = std::min(bins, analysis::kMaxSamples);
    const int lo = margin;
    const int hi = bins - margin;
    if (lo < 0 || hi + 1 >= analysis::kMaxSamples) {
        return 0;
    }
    for (int start = lo; start < hi; start += 3) {
        int x = start;
        for (int step = 0; step < 5; ++step) {
            if (x < lo || x > hi) {
                break;
            }
            const int s0 = ReferenceTruncate(slope[x]);
            const int s1 = ReferenceTruncate(slope[x + 1]);
            if (s0 > 0 && s1 < 0) {
                const std::int64_t q = -static_cast<std::int64_t>(s1) / s0;
                const double f = (x + 1.0 / (static_cast<double>(q) + 1.0)) * binWidth;
                const double a = smoothed[x] + smoothed[x + 1];
                bool keep = f - last > 1.0 && a > 50000.0;
                for (int j = 0; keep && j < peaks; ++j) {
                    const double r = f / peakFreq[j];
                    const double h = std::floor(r + 0.5);
                    if (std::fabs(r - h) / h < 0.02 && peakAmp[j] > a) {
                        keep = false;
                    }
                }
                if (keep) {
                    peakFreq[peaks] = f;
                    peakAmp[peaks] = a;
                    if (++peaks == analysis::kMaxPeaks) {
                        return peaks;
                    }
                    last = f;
                }
            }
            x += s0 > 0 ? 1 : -1;
        }
    }
    return peaks;
}
