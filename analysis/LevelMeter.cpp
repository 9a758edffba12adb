#include "analysis/LevelMeter.h"

#include <algorithm>
#include <cmath>

namespace analysis {

LevelMeter::LevelMeter(Weighting weighting, double sampleRate)
    : m_filter(weighting, sampleRate),
      m_fastStep(1 - std::exp(-1 / (kFastSeconds * sampleRate))),
      m_slowStep(1 - std::exp(-1 / (kSlowSeconds * sampleRate))) {}

void LevelMeter::Process(const std::int16_t* samples, std::size_t count) {
    double block = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = m_filter.Process(samples[i]);
        const double square = x * x;
        block += square;
        m_fast += (square - m_fast) * m_fastStep;
        m_slow += (square - m_slow) * m_slowStep;
        m_fastMaximum = std::max(m_fastMaximum, m_fast);
    }
    m_energy += block;
    m_samples += static_cast<double>(count);
    m_blockEnergy = block;
    m_blockSamples = count;
}

void LevelMeter::Reset() {
    m_filter.Reset();
    m_fast = m_slow = m_fastMaximum = m_energy = m_samples = m_blockEnergy = 0;
    m_blockSamples = 0;
}

std::optional<double> LevelMeter::EquivalentDb() const {
    return m_samples > 0 ? Db(m_energy / m_samples) : std::nullopt;
}

std::optional<double> LevelMeter::LastBlockDb() const {
    return m_blockSamples > 0 ? Db(m_blockEnergy / static_cast<double>(m_blockSamples))
                              : std::nullopt;
}

std::optional<double> LevelMeter::Db(double meanSquare) {
    if (!(meanSquare > 0)) {
        return std::nullopt;
    }
    return 10 * std::log10(meanSquare / (32768.0 * 32768.0));
}

}  // namespace analysis
