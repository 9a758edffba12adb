// The peak finder: walks of up to five positions from every third bin climb
// the slope towards the nearest maximum; a sign change from positive to
// negative between bins x and x+1 is a candidate, placed between the two bins
// by the ratio of the truncated slopes and kept when it is far enough above
// the last peak, strong enough, and no harmonic of a stronger earlier peak.
//
// A candidate that is not strong enough changes nothing, and a walk reaches
// at most four bins either side of its start. So the slopes are truncated
// once for all bins, the strong sign changes counted, and a walk with none
// within its reach is skipped: same table, a fraction of the branches.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "analysis/Analysis.h"
#include "analysis/TargetClones.h"

namespace analysis {
namespace {

constexpr int kStartSpacing = 3;
constexpr int kWalkLength = 5;
constexpr double kMinSpacingHz = 1.0;
constexpr double kStrengthThreshold = 50000.0;
constexpr double kHarmonicTolerance = 0.02;

// Truncates toward zero like a plain conversion, but a slope beyond the 32-bit
// range (only a count that is not a power of two produces one) is clamped and
// NaN becomes 0, where the plain conversion would be undefined. Branch-free,
// so that the loop over all bins vectorises.
inline int TruncateSlope(double slope) {
    const double v = slope == slope ? slope : 0.0;
    return static_cast<int>(std::min(std::max(v, -2147483648.0), 2147483647.0));
}

// slopes[x] for lo <= x <= hi + 1, and strong[x] = 1 where (x, x + 1) is a
// sign change from positive to negative whose strength passes the threshold,
// for lo <= x <= hi (0 elsewhere up to hi + 8, for the scan by words).
// Branch-free loops; the AVX2 clone is chosen at load time.
TONESCRIBE_TARGET_CLONES void TruncateAndMark(const double* __restrict slope,
                                              const double* __restrict smoothed,
                                              int* __restrict slopes,
                                              unsigned char* __restrict strong, int lo, int hi) {
    for (int x = lo; x <= hi + 1; ++x) {
        slopes[x] = TruncateSlope(slope[x]);
    }
    for (int x = lo; x <= hi; ++x) {
        strong[x] = static_cast<unsigned char>(
            static_cast<int>(slopes[x] > 0) & static_cast<int>(slopes[x + 1] < 0) &
            static_cast<int>(smoothed[x] + smoothed[x + 1] > kStrengthThreshold));
    }
    for (int x = hi + 1; x <= hi + 8; ++x) {
        strong[x] = 0;
    }
}

// The positions x (rising) of strong[lo..hi] that are set; returns how many.
// Eight flags at a time: most words of a spectrum have none.
int StrongPositions(const unsigned char* strong, int lo, int hi, int* at) {
    static_assert(std::endian::native == std::endian::little, "flag x is byte x % 8 of its word");
    int count = 0;
    for (int x = lo; x <= hi; x += 8) {
        std::uint64_t word;
        std::memcpy(&word, strong + x, sizeof word);
        while (word != 0) {
            at[count++] = x + __builtin_ctzll(word) / 8;
            word &= word - 1;
        }
    }
    return count;
}

}  // namespace

int FindPeaks(const double* slope, const double* smoothed, int bins, double binWidth, int margin,
              double* peakFreq, double* peakAmp) {
    int peaks = 0;
    double last = 0.0;
    bins = std::min(bins, kMaxSamples);
    const int lo = margin;
    const int hi = bins - margin;
    // The pair (hi, hi + 1) must stay inside the arrays whatever the margin.
    if (lo < 0 || hi + 1 >= kMaxSamples) {
        return peaks;
    }

    if (hi <= lo) {
        return peaks;
    }

    // slopes[x]: truncated slope of bin x, for lo <= x <= hi + 1; strongAt:
    // the strong sign changes (x, x + 1), rising.
    int slopes[kMaxSamples];
    unsigned char strong[kMaxSamples + 8];
    int strongAt[kMaxSamples];
    TruncateAndMark(slope, smoothed, slopes, strong, lo, hi);
    const int strongCount = StrongPositions(strong, lo, hi, strongAt);
    constexpr int kReach = kWalkLength - 1;

    // Only the starts whose reach [start - 4, start + 4] (within lo..hi)
    // holds a strong sign change are walked, in their order. `next` is the
    // first strong one not behind the current start's reach.
    int next = 0;
    for (int start = lo; start < hi && next < strongCount;) {
        const int p = strongAt[next];
        if (start + kReach < p) {
            // No start before the first that reaches p can find anything.
            start = lo + (p - kReach - lo + kStartSpacing - 1) / kStartSpacing * kStartSpacing;
            continue;
        }
        if (p < std::max(lo, start - kReach)) {
            ++next;
            continue;
        }
        int x = start;
        for (int step = 0; step < kWalkLength; ++step) {
            if (x < lo || x > hi) {
                break;
            }
            const int s0 = slopes[x];
            const int s1 = slopes[x + 1];
            if (s0 > 0 && s1 < 0) {
                // 64-bit so that -INT_MIN cannot overflow.
                const std::int64_t q = -static_cast<std::int64_t>(s1) / s0;
                const double f = (x + 1.0 / (static_cast<double>(q) + 1.0)) * binWidth;
                const double a = smoothed[x] + smoothed[x + 1];
                bool keep = f - last > kMinSpacingHz && a > kStrengthThreshold;
                for (int j = 0; keep && j < peaks; ++j) {
                    const double r = f / peakFreq[j];
                    const double h = std::floor(r + 0.5);
                    if (std::fabs(r - h) / h < kHarmonicTolerance && peakAmp[j] > a) {
                        keep = false;
                    }
                }
                if (keep) {
                    peakFreq[peaks] = f;
                    peakAmp[peaks] = a;
                    ++peaks;
                    if (peaks == kMaxPeaks) {
                        return peaks;
                    }
                    last = f;
                }
            }
            x += s0 > 0 ? 1 : -1;
        }
        start += kStartSpacing;
    }
    return peaks;
}

}  // namespace analysis
