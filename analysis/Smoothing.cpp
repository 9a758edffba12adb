// Three-point smoothing and central slope of the raw power, bin by bin.
// Both series come from the raw power; the slope is not taken from the smoothed
// series. Products and sums run left neighbour, centre, right neighbour.
#include <algorithm>

#include "analysis/Analysis.h"
#include "analysis/TargetClones.h"

namespace analysis {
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

void SmoothSpectrum(const double* power, int bins, double* smoothed, double* slope) {
    const int n = std::min(bins, kMaxSamples);
    if (n <= 0) {
        return;
    }
    smoothed[0] = power[0];
    slope[0] = 0.0;
    smoothed[n - 1] = power[n - 1];
    slope[n - 1] = 0.0;
    SmoothInner(power, smoothed, slope, n);
}

}  // namespace analysis
