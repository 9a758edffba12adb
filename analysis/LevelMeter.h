// LevelMeter — a sound level meter over a stream of samples: the weighted
// signal's level as the meter's needle shows it with Fast (125 ms) and
// Slow (1 s) time weighting, its equivalent level (Leq) and the greatest
// Fast level since the meter was reset, and the level of the last block
// given.
//
// Time weighting is the meter's exponential average of the squared
// weighted signal, L(t) = 10 log10( (1/tau) integral of x^2(u) e^-(t-u)/tau
// du ), taken sample by sample: a tone switched on rises to 2.0 dB below its
// level after tau, and a tone switched off decays by 4.34/tau dB a second
// (34.7 dB/s Fast, 4.3 dB/s Slow). Leq is the mean square since the reset.
//
// Levels are in dBFS as the analyser's rms_dbfs is, 20 log10(rms / 32768)
// for 16-bit samples: a full-scale square has 0 dBFS, a full-scale sine
// -3.01 dBFS. A level of silence (no energy yet) is none. A calibration is
// the caller's: dB SPL = dBFS + the offset it measured.
//
// Plain C++; one meter per stream, called from one thread at a time; no
// allocation after construction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "analysis/FrequencyWeighting.h"

namespace analysis {

class LevelMeter {
  public:
    static constexpr double kFastSeconds = 0.125;
    static constexpr double kSlowSeconds = 1.0;

    // Without `timeWeighted` only the blocks' levels and Leq are measured
    // (Fast, Slow and the maximum stay none), at a third of the cost.
    LevelMeter(Weighting weighting, double sampleRate, bool timeWeighted = true);

    // Weighs and measures `count` 16-bit samples that follow those before.
    void Process(const std::int16_t* samples, std::size_t count);
    // Measures `count` samples weighted already (in 16-bit units), where a
    // caller's one filter chain serves two meters (C, then A after C): the
    // meter's own weighting is not applied.
    void ProcessWeighted(const double* weighted, std::size_t count);
    // Forgets everything: the filter's past, the averages, Leq and maximum.
    void Reset();

    std::optional<double> FastDb() const { return Db(m_fast); }
    std::optional<double> SlowDb() const { return Db(m_slow); }
    std::optional<double> EquivalentDb() const;
    std::optional<double> MaximumFastDb() const { return Db(m_fastMaximum); }
    // The weighted RMS of the samples of the last Process, and their sum of
    // squares (in 16-bit units squared).
    std::optional<double> LastBlockDb() const;
    double LastBlockEnergy() const { return m_blockEnergy; }

    Weighting Kind() const { return m_filter.Kind(); }

  private:
    // A mean square of samples (in 16-bit units) as dBFS.
    static std::optional<double> Db(double meanSquare);

    FrequencyWeighting m_filter;
    bool m_timeWeighted;
    static constexpr std::size_t kGroup = 8;
    double m_fastStep;  // 1 - e^(-1 / (tau fs)): a sample's step
    double m_slowStep;
    double m_fastKeep;  // e^(-kGroup / (tau fs)): a group's
    double m_slowKeep;
    double m_fast = 0;
    double m_slow = 0;
    double m_fastMaximum = 0;
    double m_energy = 0;  // sum of squares since the reset
    double m_samples = 0;
    double m_blockEnergy = 0;
    std::size_t m_blockSamples = 0;
};

}  // namespace analysis
