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

constexpr int kLanes = 4;  // independent rotations per frequency, so they overlap in the CPU

// Log of the magnitude squared of the spectrum of the windowed samples `v`
// at the three frequencies `hz`, in one pass: each frequency's phasor turns
// in kLanes interleaved lanes (samples kLanes apart, started from exact
// values), twelve chains that the processor runs side by side.
TONESCRIBE_TARGET_CLONES void WindowedLogPowers(const double* v, int n, const double (&hz)[3],
                                                double (&logPower)[3]) {
    double stepRe[3], stepIm[3];
    double c[3][kLanes], s[3][kLanes], re[3][kLanes] = {}, im[3][kLanes] = {};
    for (int f = 0; f < 3; ++f) {
        const double w = 2.0 * kPi * hz[f] / kRate;
        stepRe[f] = std::cos(kLanes * w);
        stepIm[f] = std::sin(kLanes * w);
        for (int l = 0; l < kLanes; ++l) {
            c[f][l] = std::cos(l * w);
            s[f][l] = std::sin(l * w);
        }
    }
    const int whole = n - n % kLanes;
    for (int t = 0; t < whole; t += kLanes) {
        for (int f = 0; f < 3; ++f) {
            for (int l = 0; l < kLanes; ++l) {
                re[f][l] += v[t + l] * c[f][l];
                im[f][l] -= v[t + l] * s[f][l];
                const double nc = c[f][l] * stepRe[f] - s[f][l] * stepIm[f];
                s[f][l] = s[f][l] * stepRe[f] + c[f][l] * stepIm[f];
                c[f][l] = nc;
            }
        }
    }
    for (int f = 0; f < 3; ++f) {
        double sumRe = 0.0, sumIm = 0.0;
        for (int l = 0; l < kLanes; ++l) {
            sumRe += re[f][l];
            sumIm += im[f][l];
        }
        const double w = 2.0 * kPi * hz[f] / kRate;
        for (int t = whole; t < n; ++t) {
            sumRe += v[t] * std::cos(w * t);
            sumIm -= v[t] * std::sin(w * t);
        }
        logPower[f] = std::log(sumRe * sumRe + sumIm * sumIm + 1e-300);
    }
}

}  // namespace

// Three parabolas through the log power, each on points ten times closer
// than the last (one bin, a tenth, a hundredth), centred on the previous
// vertex: near a maximum the log power of this window is all but a parabola.
double RefineFrequency(const short* samples, int count, double guess, double binWidth) {
    const std::vector<double>& window = BlackmanHarris(count);
    thread_local std::vector<double> windowed;
    windowed.resize(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t) {
        windowed[static_cast<std::size_t>(t)] = window[static_cast<std::size_t>(t)] * samples[t];
    }
    double f = guess;
    for (double spacing = binWidth; spacing > binWidth * 0.005; spacing /= 10.0) {
        double logPower[3];
        WindowedLogPowers(windowed.data(), count, {f - spacing, f, f + spacing}, logPower);
        const auto [left, centre, right] = logPower;
        const double bend = left - 2.0 * centre + right;
        if (bend >= 0.0) {
            break;  // no maximum here: keep what we have
        }
        const double offset = 0.5 * (left - right) / bend;
        f += std::clamp(offset, -1.0, 1.0) * spacing;
    }
    return std::clamp(f, 0.0, kRate / 2);
}

}  // namespace analysis
