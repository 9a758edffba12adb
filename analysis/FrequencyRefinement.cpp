#include "analysis/FrequencyRefinement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/TargetClones.h"
#include "analysis/Windows.h"

namespace analysis {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kPi = 3.14159265358979323846;

constexpr int kLanes = 4;          // independent rotations, so they overlap in the CPU
constexpr int kMostSteps = 5;      // Newton's steps; three reach a millionth of a bin
constexpr double kSettled = 1e-2;  // a step this small (in bins) leaves ~1e-4 to go
constexpr double kReach = 1.5;     // bins from the guess the maximum may lie

// Three sums over the windowed samples v at one frequency, in one pass:
// Y_k = sum_t tau^k v[t] e^(-i w t), k = 0, 1, 2, tau being t's distance
// from the buffer's middle (`timed` holds tau v, `timed2` tau^2 v). The
// phasor turns in kLanes interleaved lanes (samples kLanes apart, started
// from exact values), so that they run side by side.
TONESCRIBE_TARGET_CLONES void Moments(const double* v, const double* timed, const double* timed2,
                                      int n, double hz, double (&re)[3], double (&im)[3]) {
    const double w = 2.0 * kPi * hz / kRate;
    const double stepRe = std::cos(kLanes * w), stepIm = std::sin(kLanes * w);
    double c[kLanes], s[kLanes], r0[kLanes] = {}, i0[kLanes] = {}, r1[kLanes] = {}, i1[kLanes] = {},
                                 r2[kLanes] = {}, i2[kLanes] = {};
    for (int l = 0; l < kLanes; ++l) {
        c[l] = std::cos(l * w);
        s[l] = std::sin(l * w);
    }
    const int whole = n - n % kLanes;
    for (int t = 0; t < whole; t += kLanes) {
        for (int l = 0; l < kLanes; ++l) {
            r0[l] += v[t + l] * c[l];
            i0[l] -= v[t + l] * s[l];
            r1[l] += timed[t + l] * c[l];
            i1[l] -= timed[t + l] * s[l];
            r2[l] += timed2[t + l] * c[l];
            i2[l] -= timed2[t + l] * s[l];
            const double nc = c[l] * stepRe - s[l] * stepIm;
            s[l] = s[l] * stepRe + c[l] * stepIm;
            c[l] = nc;
        }
    }
    double sums[6] = {};
    for (int l = 0; l < kLanes; ++l) {
        sums[0] += r0[l];
        sums[1] += i0[l];
        sums[2] += r1[l];
        sums[3] += i1[l];
        sums[4] += r2[l];
        sums[5] += i2[l];
    }
    for (int t = whole; t < n; ++t) {
        const double ct = std::cos(w * t), st = std::sin(w * t);
        sums[0] += v[t] * ct;
        sums[1] -= v[t] * st;
        sums[2] += timed[t] * ct;
        sums[3] -= timed[t] * st;
        sums[4] += timed2[t] * ct;
        sums[5] -= timed2[t] * st;
    }
    for (int k = 0; k < 3; ++k) {
        re[k] = sums[2 * k];
        im[k] = sums[2 * k + 1];
    }
}

}  // namespace

// Newton's method on the log power L(w) = ln |Z(w)|^2 of the windowed
// samples' spectrum, Z centred on the buffer's middle: with the sums Y_k,
// P = |Y0|^2, P' = 2 Im(Y1 conj Y0), P'' = 2 |Y1|^2 - 2 Re(Y2 conj Y0),
// L' = P'/P, L'' = P''/P - L'^2, and each step is -L'/L''. Near a maximum
// this window's log power is all but a parabola, so a step from within a
// bin lands within a hundredth, the next within a millionth. One pass over
// the samples a step (the parabolas it replaced took three).
double RefineFrequency(const short* samples, int count, double guess, double binWidth) {
    const std::vector<double>& window = BlackmanHarris(count);
    thread_local std::vector<double> windowed, timed, timed2;
    windowed.resize(static_cast<std::size_t>(count));
    timed.resize(static_cast<std::size_t>(count));
    timed2.resize(static_cast<std::size_t>(count));
    const double middle = 0.5 * (count - 1);
    for (int t = 0; t < count; ++t) {
        const auto u = static_cast<std::size_t>(t);
        const double tau = t - middle;
        windowed[u] = window[u] * samples[t];
        timed[u] = tau * windowed[u];
        timed2[u] = tau * timed[u];
    }
    const double toHz = kRate / (2.0 * kPi);
    double f = guess;
    for (int step = 0; step < kMostSteps; ++step) {
        double re[3], im[3];
        Moments(windowed.data(), timed.data(), timed2.data(), count, f, re, im);
        const double power = re[0] * re[0] + im[0] * im[0];
        if (!(power > 0.0)) {
            break;
        }
        const double slope = 2.0 * (im[1] * re[0] - re[1] * im[0]) / power;
        const double bend =
            2.0 * (re[1] * re[1] + im[1] * im[1] - re[2] * re[0] - im[2] * im[0]) / power -
            slope * slope;
        if (!(bend < 0.0)) {
            break;  // no maximum here: keep what we have
        }
        const double move = std::clamp(-slope / bend * toHz, -binWidth, binWidth);
        if (std::abs(f + move - guess) > kReach * binWidth) {
            break;  // running off to another peak: keep what we have
        }
        f += move;
        if (std::abs(move) < kSettled * binWidth) {
            break;
        }
    }
    return std::clamp(f, 0.0, kRate / 2);
}

}  // namespace analysis
