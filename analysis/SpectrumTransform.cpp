// The spectrum transform: an in-place radix-2 transform with the positive
// exponent over m_real/m_imag, then the scaled power of the lower half.
//
// Results are bit-identical to the plain triple loop (stage, twiddle index m,
// group) because every butterfly does the same arithmetic on the same
// operands: only the order in which the independent butterflies of one stage
// are visited differs. Each stage first runs the twiddle recurrence into a
// small table, then walks each group of butterflies with a contiguous inner
// loop the compiler can vectorise. Build with -ffp-contract=off: a fused
// multiply-add would change the bits and can move a peak.
#include <algorithm>
#include <cmath>

#include "analysis/BinPower.h"
#include "doc/CTonescribeDoc.h"

namespace {

constexpr double kTwoPi = 6.28318530717959;  // 15 significant digits, as the results depend on it
constexpr double kSampleRate = 44100.0;

// One group of `count` butterflies: lower halves ri/ii, upper halves rj/ij.
// The four ranges never overlap, which lets the compiler vectorise.
inline void Butterflies(double* __restrict ri, double* __restrict ii, double* __restrict rj,
                        double* __restrict ij, const double* __restrict wr,
                        const double* __restrict wi, int count) {
    for (int m = 0; m < count; ++m) {
        const double tr = wr[m] * rj[m] - wi[m] * ij[m];
        const double ti = wr[m] * ij[m] + wi[m] * rj[m];
        rj[m] = ri[m] - tr;
        ij[m] = ii[m] - ti;
        ri[m] = tr + ri[m];
        ii[m] = ti + ii[m];
    }
}

// The first stage (half = 1) with its single twiddle factor, walked pair by pair.
inline void FirstStage(double* __restrict re, double* __restrict im, double wr, double wi,
                       int n) {
    for (int i = 0; i < n; i += 2) {  // an odd count reaches position n
        const double tr = wr * re[i + 1] - wi * im[i + 1];
        const double ti = wr * im[i + 1] + wi * re[i + 1];
        re[i + 1] = re[i] - tr;
        im[i + 1] = im[i] - ti;
        re[i] = tr + re[i];
        im[i] = ti + im[i];
    }
}

}  // namespace

void CTonescribeDoc::BuildBitReverseTable(int n) {
    n = std::clamp(n, 0, kMaxSamples);
    for (int i = 0; i < n; ++i) {
        int entry = 0;
        int weight = n / 2;
        for (int b = 1; b <= n / 2; b *= 2) {
            if ((i & b) != 0) {
                entry += weight;
            }
            weight /= 2;
        }
        m_bitReverse[i] = entry;
    }
    m_nBitReverseSize = n;
}

void CTonescribeDoc::ComputeSpectrum(const short* samples, int count) {
    const int n = samples == nullptr ? 0 : std::clamp(count, 0, kMaxSamples);
    if (n != m_nBitReverseSize) {
        BuildBitReverseTable(n);
    }
    m_binWidth = kSampleRate / n;
    m_nBins = n / 2;

    double* const re = m_real;
    double* const im = m_imag;
    for (int i = 0; i < n; ++i) {
        im[i] = 0.0;
        re[i] = static_cast<double>(samples[m_bitReverse[i]]);
    }

    // Twiddle factors of the current stage, in the order the recurrence makes them.
    double wrTable[kMaxSamples / 2];
    double wiTable[kMaxSamples / 2];
    for (int half = 1; half < n; half *= 2) {
        const double theta = kTwoPi / (4 * half);
        const double sinTheta = std::sin(theta);
        const double wpr = -2.0 * (sinTheta * sinTheta);
        const double wpi = std::sin(2.0 * theta);
        double wr = 1.0;
        double wi = 0.0;
        for (int m = 0; m < half; ++m) {
            wrTable[m] = wr;
            wiTable[m] = wi;
            const double wt = wr;
            wr = (wr * wpr - wi * wpi) + wr;
            wi = (wi * wpr + wt * wpi) + wi;
        }
        if (half == 1) {
            FirstStage(re, im, wrTable[0], wiTable[0], n);
            continue;
        }
        for (int group = 0; group < n; group += 2 * half) {
            // For a count that is not a power of two the last group is cut at n;
            // its upper halves may still reach up to the next power of two.
            const int count = std::min(half, n - group);
            Butterflies(re + group, im + group, re + group + half, im + group + half, wrTable,
                        wiTable, count);
        }
    }

    for (int k = 0; k < m_nBins; ++k) {
        m_power[k] = BinPower(im[k], re[k]);
    }

    SmoothSpectrum();
    FindPeaks();
}
