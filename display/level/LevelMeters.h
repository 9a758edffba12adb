// LevelMeters — the level display's sound level meter: every buffer the
// window shows goes through the A, C and Z weightings at once (one filter
// chain: C, then what A adds to it), each with its Fast and Slow levels, its
// Leq and its greatest Fast level since Play, and the last seconds of the
// levels as the display's line draws them, one point every 512 samples
// (11.6 ms). Measuring all three at once lets the user switch weighting
// without the readings starting again.
//
// Levels are dBFS of the weighted signal (analysis/LevelMeter.h); a
// calibration is applied by whoever shows them. Not tied to a window: plain
// C++ over the analysis library. One thread at a time; allocates only in
// its constructor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/FrequencyWeighting.h"
#include "analysis/LevelMeter.h"

namespace display {

class LevelMeters {
  public:
    static constexpr int kPointSamples = 512;
    static constexpr double kSampleRate = 44100.0;

    // The line keeps the last `historySeconds`.
    explicit LevelMeters(double historySeconds);

    // Measures `count` samples that follow those before (a multiple of
    // kPointSamples gives whole points; a remainder is measured and its
    // point left for the next call).
    void Take(const std::int16_t* samples, std::size_t count);
    // Starts again, as at Play: nothing measured, the line empty.
    void Reset();

    const analysis::LevelMeter& Meter(analysis::Weighting weighting) const;
    // The level the needle shows: Fast or Slow.
    std::optional<double> Level(analysis::Weighting weighting, bool slow) const;
    // The weighted level of the last second (its mean square; less where
    // less was measured), in dBFS: the steady reading a calibration is made
    // against, with none of the time weighting's lag; none in silence.
    std::optional<double> RecentDb(analysis::Weighting weighting) const;
    static constexpr int kRecentPoints = 86;  // 1 s
    // Whether anything was measured since the reset.
    bool Measured() const { return m_measured; }

    // The line: Points() values, oldest first, of `weighting` Fast or Slow;
    // a point of silence is none. Capacity() is the points the span holds.
    int Points() const { return m_points; }
    int Capacity() const { return m_capacity; }
    std::optional<double> Point(int index, analysis::Weighting weighting, bool slow) const;

  private:
    static std::size_t IndexOf(analysis::Weighting weighting);
    void Measure(const std::int16_t* samples, std::size_t count);
    void AddPoint();

    analysis::FrequencyWeighting m_c;
    analysis::FrequencyWeighting m_aAfterC;
    std::array<analysis::LevelMeter, 3> m_meters;  // A, C, Z
    std::array<double, kPointSamples> m_cOut{};
    std::array<double, kPointSamples> m_aOut{};
    std::array<double, kPointSamples> m_zOut{};
    int m_pending = 0;                      // samples of the point being made
    std::array<double, 3> m_pointEnergy{};  // its sums of squares so far
    // The sums of squares of the last kRecentPoints points, a ring.
    std::array<std::array<double, 3>, kRecentPoints> m_recent{};
    int m_recentCount = 0;
    int m_recentNext = 0;
    bool m_measured = false;
    int m_capacity;
    // The line's ring: six values a point (A, C, Z; Fast, Slow), NaN for none.
    std::vector<float> m_ring;
    int m_points = 0;
    int m_next = 0;
};

}  // namespace display
