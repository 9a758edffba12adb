// Test signals as a capture would deliver them: signed 16-bit at 44100 Hz.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace testsignals {

constexpr double kRate = 44100.0;

// round(A * sin(2 pi f t / rate)) for t = 0..count-1, summed over the tones.
struct Tone {
    double frequency;
    double amplitude;
};

inline std::vector<short> Sines(std::initializer_list<Tone> tones, int count = 4096,
                                double rate = kRate) {
    std::vector<short> out(static_cast<size_t>(count));
    for (int t = 0; t < count; ++t) {
        double v = 0.0;
        for (const Tone& tone : tones) {
            v += std::round(tone.amplitude * std::sin(2.0 * M_PI * tone.frequency * t / rate));
        }
        out[static_cast<size_t>(t)] = static_cast<short>(v);
    }
    return out;
}

// Sample i is i (mod 30000): each buffer of it says where it came from.
inline std::vector<short> Numbered(int count) {
    std::vector<short> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        out[static_cast<size_t>(i)] = static_cast<short>(i % 30000);
    }
    return out;
}

// Samples spread evenly within -limit..limit, from a fixed seed.
inline std::vector<short> Noise(int limit, unsigned seed, int count = 4096) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(-limit, limit);
    std::vector<short> out(static_cast<size_t>(count));
    for (short& s : out) {
        s = static_cast<short>(dist(gen));
    }
    return out;
}

// A repeating pattern, e.g. {10000, 0, -10000, 0}.
inline std::vector<short> Repeat(std::initializer_list<short> pattern, int count = 4096) {
    std::vector<short> out(static_cast<size_t>(count));
    const std::vector<short> p(pattern);
    for (int t = 0; t < count; ++t) {
        out[static_cast<size_t>(t)] = p[static_cast<size_t>(t) % p.size()];
    }
    return out;
}

// One buffer of a voice-like tone with harmonics, a whistle and noise (seeded):
// trace, peaks and read-outs all have something to draw. The frame digests
// and the render benchmark draw this buffer.
inline std::vector<short> VoiceLike() {
    std::mt19937 gen(2);
    std::normal_distribution<double> noise(0.0, 300.0);
    std::vector<short> x(4096);
    for (int t = 0; t < 4096; ++t) {
        const double s = 2 * M_PI * t / kRate;
        x[static_cast<size_t>(t)] = static_cast<short>(
            std::lround(8000 * std::sin(220 * s) + 3000 * std::sin(440 * s + 0.3) +
                        2500 * std::sin(3100 * s) + noise(gen)));
    }
    return x;
}

}  // namespace testsignals
