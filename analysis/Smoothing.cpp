// Three-point smoothing and central slope of the raw power, bin by bin.
// Both series come from m_power; the slope is not taken from the smoothed
// series. Products and sums run left neighbour, centre, right neighbour.
#include <algorithm>

#include "analysis/TargetClones.h"
#include "doc/CTonescribeDoc.h"

namespace {
constexpr double kSmoothWeight[3] = {0.1, 0.8, 0.1};
constexpr double kSlopeWeight[3] = {-0.5, 0.0, 0.5};
// Inner bins 1..n-2 of both series; the AVX2 clone is chosen at load time.
TONESCRIBE_TARGET_CLONES void SmoothInner(const double* __restrict p, double* __restrict s,
                                          double* __restrict d, int n) {
    for (int i = 1; i < n - 1; ++i) {
        s[i] =
            (kSmoothWeight[0] * p[i - 1] + kSmoothWeight[1] * p[i]) + kSmoothWeight[2] * p[i + 1];
        d[i] = (kSlopeWeight[0] * p[i - 1] + kSlopeWeight[1] * p[i]) + kSlopeWeight[2] * p[i + 1];
    }
}

}  // namespace

void CTonescribeDoc::SmoothSpectrum() {
    const int n = std::min(m_nBins, kMaxSamples);
    if (n <= 0) {
        return;
    }
    const double* p = m_power;
    m_smoothed[0] = p[0];
    m_slope[0] = 0.0;
    m_smoothed[n - 1] = p[n - 1];
    m_slope[n - 1] = 0.0;
    SmoothInner(p, m_smoothed, m_slope, n);
}
