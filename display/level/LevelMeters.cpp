/*
 * Turns a stream of samples into three sets of levels and two histories. Take cuts the stream into
 * points of 512 samples, Measure filters and meters each piece, and AddPoint closes a full point
 * into the line's ring and the ring of recent energies. The readers work from the meters or these
 * rings and change nothing. Samples must arrive in order, as the filters and meters carry on from
 * one call to the next.
 */
#include "display/level/LevelMeters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace display {

using analysis::Weighting;

// The span is turned into points: 10 s gives 10 * 44100 / 512 = 861.3, so 861. At least 2 are
// kept, because the drawn line divides by the capacity less one.
LevelMeters::LevelMeters(double historySeconds)
    : m_c(Weighting::C, kSampleRate),
      m_aAfterC(Weighting::A, Weighting::C, kSampleRate),
      m_meters{analysis::LevelMeter(Weighting::A, kSampleRate),
               analysis::LevelMeter(Weighting::C, kSampleRate),
               analysis::LevelMeter(Weighting::Z, kSampleRate)},
      m_capacity(
          std::max(2, static_cast<int>(std::lround(historySeconds * kSampleRate / kPointSamples)))),
      m_ring(static_cast<std::size_t>(m_capacity) * 6, std::numeric_limits<float>::quiet_NaN()) {}

std::size_t LevelMeters::IndexOf(Weighting weighting) {
    // This order must match m_meters, the energies and the pairs of values in m_ring.
    return weighting == Weighting::A ? 0 : weighting == Weighting::C ? 1 : 2;
}

void LevelMeters::Take(const std::int16_t* samples, std::size_t count) {
    while (count > 0) {
        // Stops at the end of the current point: with 500 samples pending, 100 new ones are taken
        // as 12 and then 88. This also keeps each piece within the 512 values of the work arrays.
        const std::size_t part =
            std::min(count, static_cast<std::size_t>(kPointSamples - m_pending));
        Measure(samples, part);
        samples += part;
        count -= part;
        m_pending += static_cast<int>(part);
        if (m_pending == kPointSamples) {
            AddPoint();
            m_pending = 0;
        }
    }
}

void LevelMeters::Measure(const std::int16_t* samples, std::size_t count) {
    // C has to run first, since the A stage takes C's output as its input.
    m_c.Process(samples, m_cOut.data(), count);
    m_aAfterC.Process(m_cOut.data(), m_aOut.data(), count);
    // Z weighs nothing: its meter takes the samples as they are.
    for (std::size_t i = 0; i < count; ++i) {
        m_zOut[i] = samples[i];
    }
    m_meters[0].ProcessWeighted(m_aOut.data(), count);
    m_meters[1].ProcessWeighted(m_cOut.data(), count);
    m_meters[2].ProcessWeighted(m_zOut.data(), count);
    for (std::size_t w = 0; w < 3; ++w) {
        // Added up because a point may be measured in several pieces, each with its own block
        // energy.
        m_pointEnergy[w] += m_meters[w].LastBlockEnergy();
    }
    m_measured = true;
}

void LevelMeters::AddPoint() {
    float* point = &m_ring[static_cast<std::size_t>(m_next) * 6];
    for (std::size_t w = 0; w < 3; ++w) {
        const std::optional<double> fast = m_meters[w].FastDb();
        const std::optional<double> slow = m_meters[w].SlowDb();
        point[2 * w] = fast ? static_cast<float>(*fast) : std::numeric_limits<float>::quiet_NaN();
        point[2 * w + 1] =
            slow ? static_cast<float>(*slow) : std::numeric_limits<float>::quiet_NaN();
    }
    // Once the ring is full, m_next is also the oldest point, which the next one overwrites.
    m_next = (m_next + 1) % m_capacity;
    m_points = std::min(m_points + 1, m_capacity);
    m_recent[static_cast<std::size_t>(m_recentNext)] = m_pointEnergy;
    m_pointEnergy = {};
    m_recentNext = (m_recentNext + 1) % kRecentPoints;
    m_recentCount = std::min(m_recentCount + 1, kRecentPoints);
}

void LevelMeters::Reset() {
    m_c.Reset();
    m_aAfterC.Reset();
    for (analysis::LevelMeter& meter : m_meters) {
        meter.Reset();
    }
    // The rings keep their old values; zero counts hide them until they are overwritten.
    m_pending = 0;
    m_pointEnergy = {};
    m_recentCount = 0;
    m_recentNext = 0;
    m_measured = false;
    m_points = 0;
    m_next = 0;
}

const analysis::LevelMeter& LevelMeters::Meter(Weighting weighting) const {
    return m_meters[IndexOf(weighting)];
}

std::optional<double> LevelMeters::Level(Weighting weighting, bool slow) const {
    const analysis::LevelMeter& meter = Meter(weighting);
    return slow ? meter.SlowDb() : meter.FastDb();
}

std::optional<double> LevelMeters::RecentDb(Weighting weighting) const {
    double energy = 0;
    for (int i = 0; i < m_recentCount; ++i) {
        energy += m_recent[static_cast<std::size_t>(i)][IndexOf(weighting)];
    }
    // Written as a negated test so that a NaN energy gives no level either.
    if (m_recentCount == 0 || !(energy > 0)) {
        return std::nullopt;
    }
    // Only whole points are in the ring, so each stands for exactly kPointSamples samples.
    const double meanSquare = energy / (static_cast<double>(m_recentCount) * kPointSamples);
    // Full scale is 32768, so a root mean square of 3276.8 gives 10 * log10(0.01) = -20 dBFS.
    return 10 * std::log10(meanSquare / (32768.0 * 32768.0));
}

std::optional<double> LevelMeters::Point(int index, Weighting weighting, bool slow) const {
    if (index < 0 || index >= m_points) {
        return std::nullopt;
    }
    // m_capacity is added because m_next - m_points can be negative: with a full ring of 100 and
    // m_next = 5, index 0 gives 5, the oldest point.
    const int at = (m_next - m_points + index + m_capacity) % m_capacity;
    const float v =
        m_ring[static_cast<std::size_t>(at) * 6 + IndexOf(weighting) * 2 + (slow ? 1 : 0)];
    if (std::isnan(v)) {
        return std::nullopt;
    }
    return static_cast<double>(v);
}

}  // namespace display
