// What the tests measure of a sound (signed 16-bit at 44100 Hz): the
// amplitude of one frequency, where it is loudest, and how often its
// loudness dips, as beats do.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace soundmeasures {

// The amplitude of `hz` over samples from..from+count (Goertzel): exact for
// a whole number of cycles in the span.
inline double Amplitude(const std::vector<short>& s, double hz, std::size_t from,
                        std::size_t count) {
    const double c = 2 * std::cos(2 * M_PI * hz / 44100.0);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) {
        const double s0 = s[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2 * std::sqrt(std::max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) /
           static_cast<double>(count);
}

// The same over the last `count` samples.
inline double LastAmplitude(const std::vector<short>& s, double hz, std::size_t count) {
    return Amplitude(s, hz, s.size() - std::min(count, s.size()), count);
}

// Where the loudest `count` samples start (in steps of a tenth of
// `count`): what a recording of a monitor carried, wherever a busy machine
// started it late or ended it on a gap.
inline std::size_t Loudest(const std::vector<short>& s, std::size_t count) {
    std::size_t loudest = 0;
    double most = -1;
    const std::size_t step = std::max<std::size_t>(count / 10, 1);
    for (std::size_t at = 0; at + count <= s.size(); at += step) {
        double sum = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            sum += static_cast<double>(s[i]) * s[i];
        }
        if (sum > most) {
            most = sum;
            loudest = at;
        }
    }
    return loudest;
}

// The dips of the loudness (RMS over 10 ms) in the last `count` samples:
// each fall below `low` of the loudest, counted once until it has risen
// above `high` of it again.
inline int EnvelopeDips(const std::vector<short>& s, std::size_t count, double low = 0.15,
                        double high = 0.4) {
    std::vector<double> envelope;
    for (std::size_t at = s.size() - std::min(count, s.size()); at + 441 <= s.size(); at += 441) {
        double sum = 0;
        for (std::size_t i = at; i < at + 441; ++i) {
            sum += static_cast<double>(s[i]) * s[i];
        }
        envelope.push_back(std::sqrt(sum / 441));
    }
    if (envelope.empty()) {
        return 0;
    }
    const double loudest = *std::max_element(envelope.begin(), envelope.end());
    int dips = 0;
    bool dipped = false;
    for (const double e : envelope) {
        if (!dipped && e < loudest * low) {
            ++dips;
        }
        dipped = e < loudest * (dipped ? high : low);
    }
    return dips;
}

}  // namespace soundmeasures
