#include "analysis/LevelMeter.h"

#include <algorithm>
#include <cmath>

namespace analysis {

LevelMeter::LevelMeter(Weighting weighting, double sampleRate, bool timeWeighted)
    : m_filter(weighting, sampleRate),
      m_timeWeighted(timeWeighted),
      m_fastStep(1 - std::exp(-1 / (kFastSeconds * sampleRate))),
      m_slowStep(1 - std::exp(-1 / (kSlowSeconds * sampleRate))),
      m_fastKeep(std::exp(-static_cast<double>(kGroup) / (kFastSeconds * sampleRate))),
      m_slowKeep(std::exp(-static_cast<double>(kGroup) / (kSlowSeconds * sampleRate))) {}

void LevelMeter::Process(const std::int16_t* samples, std::size_t count) {
    // Weighted a chunk at a time into the stack, then measured: each loop
    // keeps its own state in registers.
    constexpr std::size_t kChunk = 512;
    double weighted[kChunk];
    double block = 0;
    std::size_t blockSamples = 0;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t n = std::min(kChunk, count - done);
        m_filter.Process(samples + done, weighted, n);
        ProcessWeighted(weighted, n);
        block += m_blockEnergy;
        blockSamples += m_blockSamples;
    }
    m_blockEnergy = block;
    m_blockSamples = blockSamples;
}

void LevelMeter::ProcessWeighted(const double* weighted, std::size_t count) {
    double block = 0;
    if (!m_timeWeighted) {
        for (std::size_t i = 0; i < count; ++i) {
            block += weighted[i] * weighted[i];
        }
    } else {
        // The averages move once every kGroup samples, by the group's mean
        // square: the exponential's step over 0.18 ms, a thousandth of Fast's
        // time constant, changes a level by far less than its last digit,
        // and costs an eighth. The averages as old * keep + new * step keep
        // the new square off each average's chain.
        double fast = m_fast, slow = m_slow, most = m_fastMaximum;
        std::size_t i = 0;
        for (; i + kGroup <= count; i += kGroup) {
            double group = 0;
            for (std::size_t j = 0; j < kGroup; ++j) {
                group += weighted[i + j] * weighted[i + j];
            }
            block += group;
            const double mean = group / kGroup;
            fast = fast * m_fastKeep + mean * (1 - m_fastKeep);
            slow = slow * m_slowKeep + mean * (1 - m_slowKeep);
            most = std::max(most, fast);
        }
        for (; i < count; ++i) {
            const double square = weighted[i] * weighted[i];
            block += square;
            fast = fast * (1 - m_fastStep) + square * m_fastStep;
            slow = slow * (1 - m_slowStep) + square * m_slowStep;
            most = std::max(most, fast);
        }
        m_fast = fast;
        m_slow = slow;
        m_fastMaximum = most;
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
