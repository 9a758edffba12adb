#include "analysis/PitchEstimator.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/FrequencyRefinement.h"
#include "analysis/TargetClones.h"
#include "analysis/Windows.h"

namespace analysis {
namespace {
constexpr double kRate = kSampleRate;
constexpr int kPoints = 2 * PitchEstimator::kMaxSamples;  // no wrap-around in the autocorrelation
constexpr int kHarmonics = 8;                             // looked at by the refinement
constexpr int kSearchBins = 4;              // around each (times its number), either side, of 8192
constexpr double kPeriodSlack = 0.03;       // and this share of its frequency, either side
constexpr double kSpreadDb = 40.0;          // partials this far below the strongest count
constexpr double kOwnPartialDb = 30.0;      // a pitch's own partial this far below the strongest,
constexpr double kStrongPartialDb = 20.0;   // and a strong one this far
constexpr double kLowestHz = 20.0;          // nothing below is a partial
constexpr double kLowestPitchHz = 15.0;     // nor a pitch (with room for a 20 Hz tone's)
constexpr double kHarmonicSlackBins = 3.0;  // how far from a multiple a partial may lie
constexpr double kOctaveEvidence = 8.0;     // see Estimate
constexpr double kNearlyAsLow = 1.25;       // see BestLag
constexpr double kStillBelow = 1.0;         // variance, in steps squared, of what is silent

// The largest of `count` non-negative numbers: four at a time in a vector (one
// running maximum would wait on itself at every number).
TONESCRIBE_TARGET_CLONES double Largest(const double* values, int count) {
    using Four = double __attribute__((vector_size(4 * sizeof(double))));
    Four largest = {0.0, 0.0, 0.0, 0.0};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        Four four;
        std::memcpy(&four, values + k, sizeof four);
        largest = largest < four ? four : largest;
    }
    double result = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    for (; k < count; ++k) {
        result = std::max(result, values[k]);
    }
    return result;
}

// The smallest of `count` numbers, and the first index below `below` (or
// `count` where none is): four at a time, as in Largest (the scans of d'
// over every lag run on each buffer that repeats at no lag clearly).
TONESCRIBE_TARGET_CLONES double Smallest(const double* values, int count) {
    using Four = double __attribute__((vector_size(4 * sizeof(double))));
    Four smallest = {1e300, 1e300, 1e300, 1e300};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        Four four;
        std::memcpy(&four, values + k, sizeof four);
        smallest = four < smallest ? four : smallest;
    }
    double result =
        std::min(std::min(smallest[0], smallest[1]), std::min(smallest[2], smallest[3]));
    for (; k < count; ++k) {
        result = std::min(result, values[k]);
    }
    return result;
}

TONESCRIBE_TARGET_CLONES int FirstBelow(const double* values, int count, double below) {
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        if (values[k] < below || values[k + 1] < below || values[k + 2] < below ||
            values[k + 3] < below) {
            break;
        }
    }
    for (; k < count; ++k) {
        if (values[k] < below) {
            return k;
        }
    }
    return count;
}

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

namespace {

// The two transforms, planned once for the process: FFTW's planner is not
// thread-safe and works out a transform's twiddles anew for each plan (most
// of an estimator's construction, which the fuzz target does thousands of
// times a second). Every estimator executes them on its own arrays, as FFTW
// allows for arrays of the same alignment (fftw_alloc's); execution is
// thread-safe. Never destroyed: they live as long as the process.
struct SharedPlans {
    fftw_plan forward;   // kPoints reals -> kPoints/2 + 1 complex
    fftw_plan backward;  // kPoints/2 + 1 complex -> kPoints reals, input destroyed
    // The same at half the size, for half a buffer or less (its halves and
    // its middle): no wrap-around over its lags either, at half the cost.
    fftw_plan forwardHalf;
    fftw_plan backwardHalf;
};

const SharedPlans& Shared() {
    static const SharedPlans plans = [] {
        double* real = fftw_alloc_real(kPoints);
        fftw_complex* complex = fftw_alloc_complex(kPoints / 2 + 1);
        const SharedPlans made{fftw_plan_dft_r2c_1d(kPoints, real, complex, FFTW_ESTIMATE),
                               fftw_plan_dft_c2r_1d(kPoints, complex, real, FFTW_ESTIMATE),
                               fftw_plan_dft_r2c_1d(kPoints / 2, real, complex, FFTW_ESTIMATE),
                               fftw_plan_dft_c2r_1d(kPoints / 2, complex, real, FFTW_ESTIMATE)};
        fftw_free(complex);
        fftw_free(real);
        return made;
    }();
    return plans;
}

}  // namespace

// The samples' spectrum (`spectrum`, of the buffer zero-padded to kPoints)
// serves both the autocorrelation (its power, transformed back out of
// place, so that it is kept) and the windowed spectrum: a four-term window
// of period kMaxSamples is, on a grid of 2 kMaxSamples points, a sum of
// shifts by 2, 4 and 6 bins, so one forward transform does for both.
struct PitchEstimator::Plans {
    double* signal = nullptr;          // the samples, zero from kMaxSamples on
    double* lags = nullptr;            // the autocorrelation
    fftw_complex* spectrum = nullptr;  // of the samples, zero-padded
    fftw_complex* squared = nullptr;   // its power, destroyed by the backward plan
    std::vector<double> squares;       // running sums of x^2
    std::vector<double> diff;          // YIN's d(t), then its running sum
    std::vector<double> normalised;    // d'
    std::vector<double> power;         // of the windowed spectrum
    std::vector<int> peaks;            // its bins that stand out
    double strongest = 0.0;            // its largest power
};

PitchEstimator::PitchEstimator() : m_plans(new Plans) {
    m_plans->signal = fftw_alloc_real(kPoints);
    m_plans->lags = fftw_alloc_real(kPoints);
    std::fill(m_plans->signal, m_plans->signal + kPoints, 0.0);
    m_plans->spectrum = fftw_alloc_complex(kPoints / 2 + 1);
    m_plans->squared = fftw_alloc_complex(kPoints / 2 + 1);
    m_plans->squares.resize(kMaxSamples + 1);
    m_plans->diff.resize(kMaxSamples / 2 + 2);
    m_plans->normalised.resize(kMaxSamples / 2 + 2);
    m_plans->power.resize(kPoints / 2 + 1);
    m_plans->peaks.reserve(kPoints / 2);
}

namespace {

// The four-term Blackman-Harris window of period kMaxSamples applied to the
// samples whose kPoints-point spectrum is `x`: bin k of the windowed
// spectrum is a0 x[k] - a1/2 (x[k-2] + x[k+2]) + a2/2 (x[k-4] + x[k+4])
// - a3/2 (x[k-6] + x[k+6]), x[-m] being conj(x[m]) and x[kPoints/2 + m]
// conj(x[kPoints/2 - m]). Its power into `power` (kPoints/2 + 1 bins).
TONESCRIBE_TARGET_CLONES void WindowedPowerFromSpectrum(const fftw_complex* x, double* power) {
    constexpr int kHalf = kPoints / 2;
    constexpr int kReach = 6;  // bins either side
    constexpr double a0 = kBlackmanHarris[0], b1 = kBlackmanHarris[1] / 2,
                     b2 = kBlackmanHarris[2] / 2, b3 = kBlackmanHarris[3] / 2;
    const double* const v = &x[0][0];  // v[2k], v[2k+1]: bin k
    for (int k = kReach; k <= kHalf - kReach; ++k) {
        const int i = 2 * k;
        const double re = a0 * v[i] - b1 * (v[i - 4] + v[i + 4]) + b2 * (v[i - 8] + v[i + 8]) -
                          b3 * (v[i - 12] + v[i + 12]);
        const double im = a0 * v[i + 1] - b1 * (v[i - 3] + v[i + 5]) + b2 * (v[i - 7] + v[i + 9]) -
                          b3 * (v[i - 11] + v[i + 13]);
        power[k] = re * re + im * im;
    }
    // Within kReach of either end, the neighbours past it mirrored.
    const auto bin = [x](int k) {
        const bool mirrored = k < 0 || k > kHalf;
        const int m = k < 0 ? -k : (k > kHalf ? kPoints - k : k);
        return std::pair<double, double>(x[m][0], mirrored ? -x[m][1] : x[m][1]);
    };
    const auto edge = [&](int k) {
        double re = 0.0, im = 0.0;
        const double weight[] = {-b3, b2, -b1, a0, -b1, b2, -b3};
        for (int s = -3; s <= 3; ++s) {
            const auto [r, i] = bin(k + 2 * s);
            re += weight[s + 3] * r;
            im += weight[s + 3] * i;
        }
        power[k] = re * re + im * im;
    };
    for (int k = 0; k < kReach; ++k) {
        edge(k);
        edge(kHalf - k);
    }
}

// values[1 .. count] replaced by their running sums (values[0] is left
// alone); returns the last. Four quarters are summed side by side (one chain
// of adds would wait on itself at every value), then joined: the same sums
// as in order where the values are whole numbers below 2^53, within
// rounding elsewhere.
inline double RunningSum(double* values, int count) {
    const int quarter = count / 4;
    double run[4] = {};
    for (int i = 1; i <= quarter; ++i) {
        for (int q = 0; q < 4; ++q) {
            run[q] += values[q * quarter + i];
            values[q * quarter + i] = run[q];
        }
    }
    double offset = run[0];
    for (int q = 1; q < 4; ++q) {
        for (int i = 1; i <= quarter; ++i) {
            values[q * quarter + i] += offset;
        }
        offset += run[q];
    }
    for (int j = 4 * quarter + 1; j <= count; ++j) {
        offset += values[j];
        values[j] = offset;
    }
    return offset;
}

// The samples as doubles into `signal`, and the running sums of their
// squares into `squares` (count + 1 of them, from 0; whole numbers below
// 2^43, so exact). False when all are zero.
TONESCRIBE_TARGET_CLONES bool RunningSquares(const short* samples, int count,
                                             double* __restrict signal,
                                             double* __restrict squares) {
    for (int j = 0; j < count; ++j) {
        const double x = samples[j];
        signal[j] = x;
        squares[j + 1] = x * x;
    }
    squares[0] = 0.0;
    return RunningSum(squares, count) > 0.0;
}

// |x[k]|^2 + 0i for `count` complex numbers, interleaved.
TONESCRIBE_TARGET_CLONES void SquaredMagnitudes(const double* __restrict x, double* __restrict out,
                                                int count) {
    for (int i = 0; i < 2 * count; i += 2) {
        out[i] = x[i] * x[i] + x[i + 1] * x[i + 1];
        out[i + 1] = 0.0;
    }
}

// YIN's d' from the running sums of squares and the autocorrelation (times
// `points`, the transforms' size) of `count` samples, over lags 0 ..
// count/2, into `normalised`; `diff` is room for the same lags.
TONESCRIBE_TARGET_CLONES void NormalisedDifference(const double* squares,
                                                   const double* autocorrelation, int count,
                                                   int points, double* __restrict diff,
                                                   double* __restrict normalised) {
    const int maxLag = count / 2;
    const double total = squares[count];
    for (int t = 1; t <= maxLag; ++t) {
        diff[t] = squares[count - t];  // x[0 .. N-t); apart, as it runs backwards
    }
    for (int t = 1; t <= maxLag; ++t) {
        const double tail = total - squares[t];  // x[t .. N)
        const double r = autocorrelation[t] * (1.0 / points);
        diff[t] = std::max(0.0, diff[t] + tail - 2.0 * r) / (count - t);
    }
    std::copy(diff + 1, diff + maxLag + 1, normalised + 1);
    RunningSum(normalised, maxLag);
    normalised[0] = 1.0;
    for (int t = 1; t <= maxLag; ++t) {
        // Without a branch (nor a division by zero), so that it vectorises.
        const double running = normalised[t];
        const double quotient = diff[t] * t / (running > 0.0 ? running : 1.0);
        normalised[t] = running > 0.0 ? quotient : 1.0;
    }
}

}  // namespace

// A buffer shorter than kMaxSamples: the window stretched over it, and a
// transform of its own (the samples' spectrum is not needed after).
void PitchEstimator::WindowedPowerDirect(const short* samples, int count) {
    Plans& p = *m_plans;
    const std::vector<double>& window = BlackmanHarris(kMaxSamples);
    const double scale = static_cast<double>(kMaxSamples) / count;
    for (int j = 0; j < count; ++j) {
        const auto w =
            static_cast<std::size_t>(std::min(kMaxSamples - 1, static_cast<int>(j * scale)));
        p.signal[j] = samples[j] * window[w];
    }
    std::fill(p.signal + count, p.signal + kMaxSamples, 0.0);
    fftw_execute_dft_r2c(Shared().forward, p.signal, p.spectrum);
    for (int k = 0; k <= kPoints / 2; ++k) {
        const double re = p.spectrum[k][0], im = p.spectrum[k][1];
        p.power[static_cast<std::size_t>(k)] = re * re + im * im;
    }
}

double PitchEstimator::OnTheSpectrum(const short* samples, int count, double hz,
                                     std::optional<double> strongestHz) {
    Plans& p = *m_plans;
    const int bins = kPoints / 2;
    if (count == kMaxSamples) {
        WindowedPowerFromSpectrum(p.spectrum, p.power.data());
    } else {
        WindowedPowerDirect(samples, count);
    }
    const double binHz = kRate / kPoints;
    const auto P = [&p](int k) { return p.power[static_cast<std::size_t>(k)]; };
    // What stands out: local maxima within kSpreadDb of the strongest.
    p.peaks.clear();
    p.strongest = Largest(p.power.data(), bins + 1);
    const double floor = p.strongest * std::pow(10.0, -kSpreadDb / 10.0);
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
    // Whether every partial that stands out is a harmonic of f0.
    const auto fundamentalOfAll = [&p, binHz](double f0) {
        return std::all_of(p.peaks.begin(), p.peaks.end(), [&](int k) {
            const double f = k * binHz;
            const double n = std::nearbyint(f / f0);  // a tie is as far either way
            return n >= 1.0 &&
                   std::abs(f - n * f0) <= std::max(kHarmonicSlackBins * binHz, 0.01 * f);
        });
    };
    // The highest fundamental of which every standing-out partial is a
    // harmonic: a period of a few samples is found at a multiple of itself,
    // a weak fundamental still stands out and keeps the octave down.
    for (int m = 1; m <= best; ++m) {
        const double f0 = harmonic / m;
        if (f0 < kLowestPitchHz) {
            return hz;  // no pitch lies down there (nor does the period)
        }
        if (fundamentalOfAll(f0)) {
            return f0;
        }
    }
    // A period found an octave high: a reed whose fundamental is 15-20 dB
    // below its second harmonic repeats at half its period nearly as well
    // as at the period, and a vibrato smears the longer lag more, so that
    // the period lost to its half (and smears the partials too much for
    // every one to fit). Where the sound has a strong partial of its own an
    // octave below (within kStrongPartialDb of the strongest: a flute's
    // re-struck G5 has one 25 dB down, and repeats at twice its period as
    // well as a clean tone does), and repeats at that octave's period better
    // than at the period found, that is the fundamental (a violin's body
    // resonance an octave below its C6 stands out too, but the sound repeats
    // three times worse there). Only an octave: a hum far below a tone would
    // fit as a fundamental of it.
    const double below = harmonic / (2 * best);
    const int belowLag = static_cast<int>(std::lround(kRate / below));
    if (below >= kLowestPitchHz && PartialNear(below, kStrongPartialDb)) {
        const auto dip = [&p, count](int lag) {
            const int bottom = BottomNear(p.normalised, lag, count / 2);
            return bottom > 0 ? p.normalised[static_cast<std::size_t>(bottom)] : 1.0;
        };
        const double atBelow = dip(belowLag);
        if (atBelow < kThreshold && atBelow < dip(static_cast<int>(std::lround(kRate / hz)))) {
            return below;
        }
    }
    return hz;
}

PitchEstimator::~PitchEstimator() {
    fftw_free(m_plans->signal);
    fftw_free(m_plans->lags);
    fftw_free(m_plans->spectrum);
    fftw_free(m_plans->squared);
    delete m_plans;
}

PitchEstimator::Pitch PitchEstimator::EstimateAbove(const short* samples, int count,
                                                    double gateDbfs) {
    double squares = 0;  // whole numbers, exact
    for (int i = 0; i < count; ++i) {
        squares += static_cast<double>(samples[i]) * samples[i];
    }
    const double gate = count * std::pow(32768.0 * std::pow(10.0, gateDbfs / 20), 2);
    return squares >= gate ? Estimate(samples, count) : Pitch{};
}

PitchEstimator::Pitch PitchEstimator::Estimate(const short* samples, int count,
                                               std::optional<double> strongestHz) {
    Pitch pitch;
    if (count < 256 || count > kMaxSamples || !Difference(samples, count)) {
        return pitch;  // too short, too long, or silence
    }
    const Lags lags = BestLag(count / 2);
    int lag = lags.period;
    const std::vector<double>& d = m_plans->normalised;
    const double dip = lags.dip;
    pitch.confidence = std::clamp(1.0 - dip, 0.0, 1.0);
    if (dip >= kVoicedBelow) {
        // Speech glides: over a whole buffer (93 ms) a voice can move by a
        // tone, and no one period fits. Its middle half, where the
        // intonation has moved a quarter as far, may still repeat clearly:
        // then that is the buffer's pitch.
        return Middle(samples, count, pitch);
    }
    // The strongest of the first harmonics, refined on the spectrum. A
    // refinement that runs off the spectrum (a partial too faint to place,
    // deep in a decay, walked down to DC) leaves no frequency a pitch can
    // have: no pitch, rather than 0 Hz.
    double hz = OnTheSpectrum(samples, count, kRate / Period(lag), strongestHz);
    // A clean tone repeats at twice and three times its period about as well
    // as at the period itself, and now and then better by kOctaveEvidence
    // (a sampled clarinet's d' of 0.004 at its period, 0.0003 at three
    // times it). The longer lag is the period only where its fundamental is
    // there to hear: a weak fundamental still stands out in the spectrum.
    // Where it does not, and the first dip's does, the first dip is.
    if (lag != lags.firstDip && std::isfinite(hz) && !PartialNear(hz)) {
        const double shorter =
            OnTheSpectrum(samples, count, kRate / Period(lags.firstDip), strongestHz);
        if (std::isfinite(shorter) && PartialNear(shorter)) {
            lag = lags.firstDip;
            hz = shorter;
            pitch.confidence = std::clamp(1.0 - d[static_cast<std::size_t>(lag)], 0.0, 1.0);
        }
    }
    if (!std::isfinite(hz) || hz < kLowestPitchHz || hz > kRate / 2) {
        return pitch;
    }
    // A buffer across two notes (a melody's change of note, the first
    // note's release under the second's start) repeats, as a whole, only at
    // a period common to both, and every partial of both is a harmonic of
    // it: two notes a major third apart make the C two octaves below them.
    // Such a pitch has no partial of its own. Where the pitch has none (a
    // missing fundamental, or this), a missing fundamental's next harmonics
    // are all there (2 to 5: two notes a fifth apart leave out the fifth,
    // any closer interval the second), and each half of the buffer must
    // repeat at it too; else the buffer holds two pitches, and has none
    // (Stands, which also weighs a weak partial of its own).
    if (!Stands(samples, count, hz)) {
        return pitch;
    }
    pitch.hz = hz;
    return pitch;
}

PitchEstimator::Pitch PitchEstimator::Middle(const short* samples, int count, Pitch whole) {
    const int half = count / 2;
    if (half < 512 || !Difference(samples + count / 4, half)) {
        return whole;
    }
    const Lags lags = BestLag(half / 2);
    const int lag = lags.period;
    const double dip = lags.dip;
    if (dip >= kVoicedBelow) {
        return whole;
    }
    // Placed on the middle's own spectrum and checked as a whole buffer's
    // pitch is (see Estimate): across a change of note the middle half too
    // can repeat only at the period the two notes share.
    const double hz = OnTheSpectrum(samples + count / 4, half, kRate / Period(lag), {});
    if (!std::isfinite(hz) || hz < kLowestPitchHz || hz > kRate / 2 ||
        !Stands(samples + count / 4, half, hz)) {
        return whole;
    }
    return Pitch{hz, std::clamp(1.0 - dip, 0.0, 1.0)};
}

double PitchEstimator::Period(int lag) const {
    const std::vector<double>& d = m_plans->normalised;
    const auto u = static_cast<std::size_t>(lag);
    const double bend = d[u - 1] - 2.0 * d[u] + d[u + 1];
    return bend > 0.0 ? lag + std::clamp(0.5 * (d[u - 1] - d[u + 1]) / bend, -0.5, 0.5) : lag;
}

bool PitchEstimator::PartialNear(double hz, double withinDb, double share) const {
    const double binHz = kRate / kPoints;
    const double reach = std::max(kHarmonicSlackBins * binHz, share * hz);
    const double floor = m_plans->strongest * std::pow(10.0, -withinDb / 10.0);
    return std::any_of(m_plans->peaks.begin(), m_plans->peaks.end(), [&](int k) {
        return std::abs(k * binHz - hz) <= reach &&
               m_plans->power[static_cast<std::size_t>(k)] > floor;
    });
}

bool PitchEstimator::Stands(const short* samples, int count, double hz) {
    if (PartialNear(hz, kStrongPartialDb)) {
        return true;
    }
    // A weak partial of its own with the next harmonics there is a weak
    // fundamental (a voice's, a bassoon's); without them, or with no
    // partial at all, it may be a stray one beside the period two notes
    // share, or that period itself: the halves tell.
    const bool low = LowHarmonicsStandOut(hz);
    if (PartialNear(hz, kOwnPartialDb)) {
        return low || HalvesAgree(samples, count, hz, true);
    }
    return low && HalvesAgree(samples, count, hz, false);
}

bool PitchEstimator::LowHarmonicsStandOut(double hz) const {
    for (int k = 2; k <= 5 && k * hz < kRate / 2 - 2 * kRate / kPoints; ++k) {
        if (!PartialNear(k * hz, kOwnPartialDb, 0.01)) {
            return false;
        }
    }
    return true;
}

bool PitchEstimator::HalvesAgree(const short* samples, int count, double hz, bool orOctaveUp) {
    const int half = count / 2;
    if (half < 512) {
        return true;  // too short to tell
    }
    for (const int start : {0, count - half}) {
        if (!Difference(samples + start, half)) {
            continue;  // silent: the other half holds the sound
        }
        // Where the half first repeats: a half of one note repeats at that
        // note's period, well before the period the whole has in common.
        const int lag = FirstDip(half / 2);
        if (lag == 0) {
            continue;  // no pitch of its own to disagree with
        }
        const double ratio = kRate / Period(lag) / hz;
        if (std::abs(ratio - 1.0) > kPeriodSlack &&
            (!orOctaveUp || std::abs(ratio / 2 - 1.0) > kPeriodSlack)) {
            return false;
        }
    }
    return true;
}

bool PitchEstimator::Difference(const short* samples, int count) {
    Plans& p = *m_plans;
    if (!RunningSquares(samples, count, p.signal, p.squares.data())) {
        return false;
    }
    // A constant repeats at every lag, and the transforms' rounding would
    // make one of them a period: what wobbles by a step or less about its
    // mean is as silent as silence.
    long long sum = 0;
    for (int j = 0; j < count; ++j) {
        sum += samples[j];
    }
    const double mean = static_cast<double>(sum) / count;
    if (p.squares[static_cast<std::size_t>(count)] / count - mean * mean <= kStillBelow) {
        return false;
    }
    // Zero from `count` on: the samples' tail is kMaxSamples, and the big
    // transform's upper half stays zero from construction.
    std::fill(p.signal + count, p.signal + kMaxSamples, 0.0);
    const bool half = count <= kMaxSamples / 2;
    const int points = half ? kPoints / 2 : kPoints;
    const SharedPlans& plans = Shared();
    fftw_execute_dft_r2c(half ? plans.forwardHalf : plans.forward, p.signal, p.spectrum);
    SquaredMagnitudes(&p.spectrum[0][0], &p.squared[0][0], points / 2 + 1);
    // points sum_j x[j] x[j + t]
    fftw_execute_dft_c2r(half ? plans.backwardHalf : plans.backward, p.squared, p.lags);
    NormalisedDifference(p.squares.data(), p.lags, count, points, p.diff.data(),
                         p.normalised.data());
    return true;
}

int PitchEstimator::FirstDip(int maxLag) const {
    const std::vector<double>& d = m_plans->normalised;
    if (maxLag <= 2) {
        return 0;
    }
    int t = 2 + FirstBelow(d.data() + 2, maxLag - 2, kThreshold);
    if (t >= maxLag) {
        return 0;
    }
    while (t + 1 < maxLag && d[static_cast<std::size_t>(t) + 1] < d[static_cast<std::size_t>(t)]) {
        ++t;
    }
    return t;
}

PitchEstimator::Lags PitchEstimator::BestLag(int maxLag) const {
    const std::vector<double>& d = m_plans->normalised;
    // The first dip below the threshold, followed to its minimum; else the
    // lowest d' of all.
    int lag = FirstDip(maxLag);
    double clearest = 1.0;  // the lowest d' of all, where no dip passes the threshold
    if (lag == 0) {
        // The first of the lowest.
        const double lowest = Smallest(d.data() + 2, maxLag - 2);
        lag = 2;
        while (lag + 1 < maxLag && d[static_cast<std::size_t>(lag)] != lowest) {
            ++lag;
        }
        // What repeats only loosely repeats at multiples of its period about
        // as loosely, and the lowest of them may be a multiple (a string
        // section's release, its octave below 30 dB down: 0.165 at twice
        // the period, 0.189 at it). The first dip nearly as low is the
        // period.
        clearest = d[static_cast<std::size_t>(lag)];
        const double nearly = kNearlyAsLow * clearest;
        for (int t = 3; t < lag; ++t) {
            const auto u = static_cast<std::size_t>(t);
            if (d[u] <= nearly && d[u] <= d[u - 1] && d[u] <= d[u + 1]) {
                lag = t;
                break;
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
            return {longer, lag, std::min(clearest, d[static_cast<std::size_t>(longer)])};
        }
    }
    return {lag, lag, std::min(clearest, d[static_cast<std::size_t>(lag)])};
}

}  // namespace analysis
