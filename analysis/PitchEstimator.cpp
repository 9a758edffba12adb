#include "analysis/PitchEstimator.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/FrequencyRefinement.h"
#include "analysis/Windows.h"

namespace analysis {
namespace {
constexpr double kRate = kSampleRate;
constexpr int kPoints = 2 * PitchEstimator::kMaxSamples;  // no wrap-around in the autocorrelation
constexpr int kHarmonics = 8;                             // looked at by the refinement
constexpr int kSearchBins = 4;              // around each (times its number), either side, of 8192
constexpr double kPeriodSlack = 0.03;       // and this share of its frequency, either side
constexpr double kSpreadDb = 40.0;          // partials this far below the strongest count
constexpr double kLowestHz = 20.0;          // nothing below is a partial
constexpr double kHarmonicSlackBins = 3.0;  // how far from a multiple a partial may lie
constexpr double kOctaveEvidence = 8.0;     // see Estimate

// The lag of the lowest d' within two lags of `around`, or 0 when that lies
// beyond `maxLag`.
int BottomNear(const std::vector<double>& d, int around, int maxLag) {
    if (around + 2 >= maxLag) {
        return 0;
    }
    int best = around - 2;
    for (int t = around - 1; t <= around + 2; ++t) {
        if (d[static_cast<std::size_t>(t)] < d[static_cast<std::size_t>(best)]) {
            best = t;
        }
    }
    return best;
}

}  // namespace

struct PitchEstimator::Plans {
    double* signal = nullptr;
    fftw_complex* spectrum = nullptr;
    fftw_plan forward = nullptr;
    fftw_plan backward = nullptr;
    std::vector<double> squares;     // running sums of x^2
    std::vector<double> normalised;  // d'
    std::vector<double> power;       // of the windowed spectrum
    std::vector<int> peaks;          // its bins that stand out
};

PitchEstimator::PitchEstimator() : m_plans(new Plans) {
    m_plans->signal = fftw_alloc_real(kPoints);
    m_plans->spectrum = fftw_alloc_complex(kPoints / 2 + 1);
    m_plans->forward =
        fftw_plan_dft_r2c_1d(kPoints, m_plans->signal, m_plans->spectrum, FFTW_ESTIMATE);
    m_plans->backward =
        fftw_plan_dft_c2r_1d(kPoints, m_plans->spectrum, m_plans->signal, FFTW_ESTIMATE);
    m_plans->squares.resize(kMaxSamples + 1);
    m_plans->normalised.resize(kMaxSamples / 2 + 2);
    m_plans->power.resize(kPoints / 2 + 1);
    m_plans->peaks.reserve(kPoints / 2);
}

double PitchEstimator::OnTheSpectrum(const short* samples, int count, double hz,
                                     std::optional<double> strongestHz) {
    Plans& p = *m_plans;
    const std::vector<double>& window = BlackmanHarris(kMaxSamples);
    const double scale = static_cast<double>(kMaxSamples) / count;
    for (int j = 0; j < count; ++j) {
        const auto w =
            static_cast<std::size_t>(std::min(kMaxSamples - 1, static_cast<int>(j * scale)));
        p.signal[j] = samples[j] * window[w];
    }
    std::fill(p.signal + count, p.signal + kPoints, 0.0);
    fftw_execute(p.forward);
    const int bins = kPoints / 2;
    double strongest = 0.0;
    for (int k = 0; k <= bins; ++k) {
        const double re = p.spectrum[k][0], im = p.spectrum[k][1];
        p.power[static_cast<std::size_t>(k)] = re * re + im * im;
        strongest = std::max(strongest, p.power[static_cast<std::size_t>(k)]);
    }
    const double binHz = kRate / kPoints;
    const auto P = [&p](int k) { return p.power[static_cast<std::size_t>(k)]; };
    // What stands out: local maxima within kSpreadDb of the strongest.
    p.peaks.clear();
    const double floor = strongest * std::pow(10.0, -kSpreadDb / 10.0);
    for (int k = std::max(2, static_cast<int>(kLowestHz / binHz)); k < bins - 1; ++k) {
        if (P(k) > floor && P(k) > P(k - 1) && P(k) >= P(k + 1)) {
            p.peaks.push_back(k);
        }
    }

    // The strongest of the first harmonics of the period's frequency.
    int best = 0, bestBin = 0;
    double bestPower = 0.0;
    for (int h = 1; h <= kHarmonics; ++h) {
        const int centre = static_cast<int>(std::lround(h * hz / binHz));
        // A period of a few samples is placed to a percent or two (a 15 kHz
        // tone's, 2.94 samples, 1.3 % off): its harmonics are looked for that
        // far around where the period puts them, as well as kSearchBins.
        const int reach =
            std::max(kSearchBins * h, static_cast<int>(std::lround(kPeriodSlack * centre)));
        if (centre + reach >= bins) {
            break;
        }
        for (int k = std::max(1, centre - reach); k <= centre + reach; ++k) {
            if (P(k) > bestPower) {
                bestPower = P(k);
                best = h;
                bestBin = k;
            }
        }
    }
    if (best == 0) {
        return hz;
    }
    // The strongest component, refined already, is most often that harmonic.
    const bool known = strongestHz && std::abs(*strongestHz - bestBin * binHz) <= 2.0 * binHz;
    const double harmonic =
        known ? *strongestHz
              : RefineFrequency(samples, count, bestBin * binHz, kRate / kMaxSamples);
    // The highest fundamental of which every standing-out partial is a
    // harmonic: a period of a few samples is found at a multiple of itself,
    // a weak fundamental still stands out and keeps the octave down.
    for (int m = 1; m <= best; ++m) {
        const double f0 = harmonic / m;
        bool all = true;
        for (const int k : p.peaks) {
            const double f = k * binHz;
            const double n = std::round(f / f0);
            if (n < 1.0 || std::abs(f - n * f0) > std::max(kHarmonicSlackBins * binHz, 0.01 * f)) {
                all = false;
                break;
            }
        }
        if (all) {
            return f0;
        }
    }
    return hz;
}

PitchEstimator::~PitchEstimator() {
    fftw_destroy_plan(m_plans->forward);
    fftw_destroy_plan(m_plans->backward);
    fftw_free(m_plans->signal);
    fftw_free(m_plans->spectrum);
    delete m_plans;
}

PitchEstimator::Pitch PitchEstimator::Estimate(const short* samples, int count,
                                               std::optional<double> strongestHz) {
    Pitch pitch;
    if (count < 256 || count > kMaxSamples || !Difference(samples, count)) {
        return pitch;  // too short, too long, or silence
    }
    const int lag = BestLag(count / 2);
    const std::vector<double>& d = m_plans->normalised;
    const double dip = d[static_cast<std::size_t>(lag)];
    pitch.confidence = std::clamp(1.0 - dip, 0.0, 1.0);
    if (dip >= kVoicedBelow) {
        return pitch;
    }
    double period = lag;
    const double left = d[static_cast<std::size_t>(lag) - 1],
                 right = d[static_cast<std::size_t>(lag) + 1];
    const double bend = left - 2.0 * dip + right;
    if (bend > 0.0) {
        period += std::clamp(0.5 * (left - right) / bend, -0.5, 0.5);
    }
    // The strongest of the first harmonics, refined on the spectrum. A
    // refinement that runs off the spectrum (a partial too faint to place,
    // deep in a decay) leaves no frequency: no pitch, rather than 0 Hz.
    const double hz = OnTheSpectrum(samples, count, kRate / period, strongestHz);
    if (std::isfinite(hz) && hz > 0.0) {
        pitch.hz = hz;
    }
    return pitch;
}

bool PitchEstimator::Difference(const short* samples, int count) {
    Plans& p = *m_plans;
    std::vector<double>& squares = p.squares;
    squares[0] = 0.0;
    for (int j = 0; j < count; ++j) {
        const double x = samples[j];
        p.signal[j] = x;
        squares[static_cast<std::size_t>(j) + 1] = squares[static_cast<std::size_t>(j)] + x * x;
    }
    if (squares[static_cast<std::size_t>(count)] == 0.0) {
        return false;
    }
    std::fill(p.signal + count, p.signal + kPoints, 0.0);
    fftw_execute(p.forward);
    for (int k = 0; k <= kPoints / 2; ++k) {
        const double re = p.spectrum[k][0], im = p.spectrum[k][1];
        p.spectrum[k][0] = re * re + im * im;
        p.spectrum[k][1] = 0.0;
    }
    fftw_execute(p.backward);  // p.signal[t] = kPoints * sum_j x[j] x[j + t]

    const int maxLag = count / 2;
    std::vector<double>& d = p.normalised;
    d[0] = 1.0;
    double running = 0.0;
    const double total = squares[static_cast<std::size_t>(count)];
    for (int t = 1; t <= maxLag; ++t) {
        const double head = squares[static_cast<std::size_t>(count - t)];  // x[0 .. N-t)
        const double tail = total - squares[static_cast<std::size_t>(t)];  // x[t .. N)
        const double r = p.signal[t] / kPoints;
        const double diff = std::max(0.0, head + tail - 2.0 * r) / (count - t);
        running += diff;
        d[static_cast<std::size_t>(t)] = running > 0.0 ? diff * t / running : 1.0;
    }
    return true;
}

int PitchEstimator::BestLag(int maxLag) const {
    const std::vector<double>& d = m_plans->normalised;
    // The first dip below the threshold, followed to its minimum; else the
    // lowest d' of all.
    int lag = 0;
    for (int t = 2; t < maxLag; ++t) {
        if (d[static_cast<std::size_t>(t)] < kThreshold) {
            while (t + 1 < maxLag &&
                   d[static_cast<std::size_t>(t) + 1] < d[static_cast<std::size_t>(t)]) {
                ++t;
            }
            lag = t;
            break;
        }
    }
    if (lag == 0) {
        lag = 2;
        for (int t = 3; t < maxLag; ++t) {
            if (d[static_cast<std::size_t>(t)] < d[static_cast<std::size_t>(lag)]) {
                lag = t;
            }
        }
    }
    // A sound whose fundamental is weak nearly repeats at half its period
    // (or a third), and that first dip can pass the threshold; the period
    // itself then repeats far more exactly. A lag that repeats by a factor
    // kOctaveEvidence better than the first dip is the period.
    for (int k = 3; k >= 2; --k) {
        const int longer = BottomNear(d, k * lag, maxLag);
        if (longer > 0 && d[static_cast<std::size_t>(longer)] * kOctaveEvidence <
                              d[static_cast<std::size_t>(lag)]) {
            return longer;
        }
    }
    return lag;
}

}  // namespace analysis
