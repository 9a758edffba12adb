// The transform written as the plain triple loop (stage, twiddle index, group),
// the order in which the algorithm is defined. The document's own transform
// visits butterflies in another order and must give the same bits.
#pragma once

#include <cmath>

#include "analysis/BinPower.h"

// A radix-2 transform of real samples, done in place: Compute loads them in bit-reversed order,
// runs the butterfly stages over re and im, then fills power for the lower n/2 bins. n must be a
// power of two up to kMax. The reversal table is kept between calls and rebuilt only when n
// changes.
struct ReferenceTransform {
    static constexpr int kMax = 4096;
    int bitReverse[kMax] = {};
    int bitReverseSize = 0;
    double re[kMax] = {};
    double im[kMax] = {};
    double power[kMax] = {};
    int nBins = 0;
    double binWidth = 0.0;

    void Compute(const short* x, int n) {
        if (n != bitReverseSize) {
            for (int i = 0; i < n; ++i) {
                int entry = 0;
                int c = n / 2;
                // Mirrors the bits of i: for n = 8 and i = 3, bits 1 and 2 add 4 and 2, giving 6.
                for (int b = 1; b <= n / 2; b *= 2) {
                    if (i & b)
                        entry += c;
                    c /= 2;
                }
                bitReverse[i] = entry;
            }
            bitReverseSize = n;
        }
        binWidth = 44100.0 / n;
        nBins = n / 2;
        for (int i = 0; i < n; ++i) {
            im[i] = 0.0;
            re[i] = static_cast<double>(x[bitReverse[i]]);
        }
        for (int half = 1; half < n; half *= 2) {
            const double theta = 6.28318530717959 / (4 * half);
            const double s = std::sin(theta);
            // This is cos(2 theta) - 1, so each step turns the twiddle by 2 theta, or pi / half.
            const double wpr = -2.0 * (s * s);
            const double wpi = std::sin(2.0 * theta);
            double wr = 1.0, wi = 0.0;
            for (int m = 0; m < half; ++m) {
                for (int i = m; i < n; i += 2 * half) {
                    const int j = i + half;
                    const double tr = wr * re[j] - wi * im[j];
                    const double ti = wr * im[j] + wi * re[j];
                    // Element j is written first because it needs the old values of element i.
                    re[j] = re[i] - tr;
                    im[j] = im[i] - ti;
                    re[i] = tr + re[i];
                    im[i] = ti + im[i];
                }
                // The old wr is still needed for wi after wr is overwritten.
                const double wt = wr;
                wr = (wr * wpr - wi * wpi) + wr;
                wi = (wi * wpr + wt * wpi) + wi;
            }
        }
        for (int k = 0; k < nBins; ++k)
            power[k] = BinPower(im[k], re[k]);
    }
};
