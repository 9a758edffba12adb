// How far behind the sound a frame is when the user interface picks it up.
//
// The sound is a ramp: sample i has the value i mod 65536 (as a signed
// 16-bit sample), so the newest sample of a buffer says which sample it is.
// The first buffer fixes the origin (its newest sample counts as heard when
// it was picked up); after that, a buffer's age is how much sound has played
// since its newest sample. Consecutive buffers must lie less than 65536
// samples (1.4 s) apart.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

class LatencyProbe {
  public:
    using Clock = std::chrono::steady_clock;

    // One loop of the ramp: 65536 samples, from sample 0.
    static std::vector<short> Ramp() {
        std::vector<short> ramp(65536);
        for (int i = 0; i < 65536; ++i) {
            ramp[static_cast<std::size_t>(i)] = static_cast<short>(static_cast<std::uint16_t>(i));
        }
        return ramp;
    }

    // The age in milliseconds of the newest of `count` samples, picked up at
    // `now`; 0 for the first buffer.
    double AgeMs(const short* samples, int count, Clock::time_point now) {
        const auto value = static_cast<std::uint16_t>(samples[count - 1]);
        if (!m_started) {
            m_started = true;
            m_origin = now;
            m_first = m_index = value;
            m_value = value;
            return 0.0;
        }
        m_index += static_cast<std::uint16_t>(value - m_value);
        m_value = value;
        const double playedSamples =
            std::chrono::duration<double>(now - m_origin).count() * 44100.0;
        return (playedSamples - static_cast<double>(m_index - m_first)) / 44.1;
    }

  private:
    bool m_started = false;
    Clock::time_point m_origin;
    std::int64_t m_first = 0;
    std::int64_t m_index = 0;
    std::uint16_t m_value = 0;
};
