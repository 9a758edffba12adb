#include "audio/VoiceWriter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

namespace audio {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNyquist = VoiceWriter::kRate / 2.0;
constexpr double kSweepTopHz = 20000.0;

void Store(std::int16_t* out, int i, double value) {
    const long v = std::lround(std::clamp(value, -32767.0, 32767.0));
    std::atomic_ref<std::int16_t>(out[i]).store(static_cast<std::int16_t>(v),
                                                std::memory_order_relaxed);
}

// The series' coefficient of partial n (0 where it has none).
double Coefficient(Waveform waveform, int n) {
    switch (waveform) {
        case Waveform::kSquare:
            return n % 2 == 1 ? 1.0 / n : 0.0;
        case Waveform::kTriangle:
            return n % 2 == 1 ? ((n / 2) % 2 == 0 ? 1.0 : -1.0) / (static_cast<double>(n) * n)
                              : 0.0;
        case Waveform::kSawtooth:
            return (n % 2 == 1 ? 1.0 : -1.0) / n;
        default:
            return n == 1 ? 1.0 : 0.0;
    }
}

}  // namespace

VoiceWriter::VoiceWriter() : m_sine(kTableSize), m_table(kTableSize) {
    for (int i = 0; i < kTableSize; ++i) {
        m_sine[static_cast<std::size_t>(i)] =
            static_cast<float>(std::sin(2.0 * kPi * i / kTableSize));
    }
}

int VoiceWriter::PartialsBelowNyquist(Waveform waveform, double hz) {
    if (!(hz > 0.0)) {
        return 0;
    }
    int n = static_cast<int>(std::ceil(kNyquist / hz)) - 1;  // the last n with n hz < Nyquist
    if (!Voice::Periodic(waveform) || waveform == Waveform::kSine) {
        return std::min(n, 1);
    }
    if (waveform != Waveform::kSawtooth && n % 2 == 0) {
        --n;  // the last odd one
    }
    return std::max(n, 1);
}

void VoiceWriter::MakeTable(Waveform waveform, int partials) {
    if (waveform == m_tableWaveform && partials == m_tablePartials) {
        return;
    }
    std::vector<double> sum(kTableSize, 0.0);
    for (int n = 1; n <= partials; ++n) {
        const double c = Coefficient(waveform, n);
        if (c == 0.0) {
            continue;
        }
        // sin(2 pi n i / N) is the table's entry n i mod N: no sine to work out.
        unsigned at = 0;
        const auto step = static_cast<unsigned>(n) & (kTableSize - 1);
        for (int i = 0; i < kTableSize; ++i) {
            sum[static_cast<std::size_t>(i)] += c * m_sine[at];
            at = (at + step) & (kTableSize - 1);
        }
    }
    double peak = 0.0;
    for (const double v : sum) {
        peak = std::max(peak, std::abs(v));
    }
    for (int i = 0; i < kTableSize; ++i) {
        m_table[static_cast<std::size_t>(i)] =
            static_cast<float>(peak > 0.0 ? sum[static_cast<std::size_t>(i)] / peak : 0.0);
    }
    m_tableWaveform = waveform;
    m_tablePartials = partials;
}

void VoiceWriter::Write(const Voice& voice, double hz, int volume, std::int16_t* out) {
    const double peak = std::clamp(volume, 0, 127) * 256.0;
    hz = std::clamp(ToTenths(hz), kLowestToneHz, kHighestToneHz);
    switch (voice.waveform) {
        case Waveform::kWhiteNoise:
            WriteNoise(false, peak, out);
            return;
        case Waveform::kPinkNoise:
            WriteNoise(true, peak, out);
            return;
        case Waveform::kSweep:
            WriteSweep(hz, peak, out);
            return;
        default:
            WritePeriodic(voice, hz, peak, out);
    }
}

void VoiceWriter::WritePeriodic(const Voice& voice, double hz, double peak, std::int16_t* out) {
    const bool beats = voice.Beats();
    const double second =
        std::min(hz + ToTenths(std::min(voice.beatsHz, kMostBeatsHz)), kNyquist - 0.1);
    // The table serves both tones: it holds the partials below the Nyquist
    // frequency of the higher.
    MakeTable(voice.waveform, PartialsBelowNyquist(voice.waveform, beats ? second : hz));
    // The position in the cycle of sample i is (i f / rate) mod 1, worked
    // out exactly in tenths of a hertz: no drift over the loop, and the
    // loop ends on a whole cycle.
    const long long loop = static_cast<long long>(kRate) * 10;
    const auto tenths = [](double f) { return std::llround(f * 10.0); };
    const long long f1 = tenths(hz);
    const long long f2 = tenths(second);
    const auto at = [this, loop](long long cycleTenths) {
        const double position = static_cast<double>(cycleTenths % loop) / loop * kTableSize;
        const auto index = static_cast<int>(position);
        const double fraction = position - index;
        const float a = m_table[static_cast<std::size_t>(index) & (kTableSize - 1)];
        const float b = m_table[static_cast<std::size_t>(index + 1) & (kTableSize - 1)];
        return a + fraction * (b - a);
    };
    for (int i = 0; i < kLoopSamples; ++i) {
        double v = at(i * f1);
        if (beats) {
            v = 0.5 * (v + at(i * f2));
        }
        Store(out, i, peak * v);
    }
}

void VoiceWriter::WriteNoise(bool pink, double peak, std::int16_t* out) {
    const int kind = pink ? 1 : 0;
    if (m_noiseKind != kind) {
        m_noise.assign(kLoopSamples, 0.0f);
        std::mt19937 random(20270104u);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        std::vector<double> white(kLoopSamples);
        for (double& w : white) {
            w = uniform(random);
        }
        std::vector<double> shaped(kLoopSamples);
        if (pink) {
            // A sum of first-order low-passes spread over the octaves, each
            // a tenth of the one before in its corner frequency: -3 dB an
            // octave. Run twice, so that the second pass starts from the
            // state the end leaves and the loop has no seam.
            double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 0; i < kLoopSamples; ++i) {
                    const double w = white[static_cast<std::size_t>(i)];
                    b0 = 0.99886 * b0 + w * 0.0555179;
                    b1 = 0.99332 * b1 + w * 0.0750759;
                    b2 = 0.96900 * b2 + w * 0.1538520;
                    b3 = 0.86650 * b3 + w * 0.3104856;
                    b4 = 0.55000 * b4 + w * 0.5329522;
                    b5 = -0.7616 * b5 - w * 0.0168980;
                    shaped[static_cast<std::size_t>(i)] =
                        b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362;
                    b6 = w * 0.115926;
                }
            }
        } else {
            shaped = white;
        }
        double most = 0.0;
        for (const double v : shaped) {
            most = std::max(most, std::abs(v));
        }
        for (int i = 0; i < kLoopSamples; ++i) {
            m_noise[static_cast<std::size_t>(i)] =
                static_cast<float>(most > 0 ? shaped[static_cast<std::size_t>(i)] / most : 0.0);
        }
        m_noiseKind = kind;
    }
    for (int i = 0; i < kLoopSamples; ++i) {
        Store(out, i, peak * m_noise[static_cast<std::size_t>(i)]);
    }
}

void VoiceWriter::WriteSweep(double hz, double peak, std::int16_t* out) {
    const double top = std::max(hz, std::min(4.0 * hz, kSweepTopHz));
    const double half = kLoopSamples / 2.0 / kRate;  // seconds up, and as many down
    const double ratio = top / hz;
    const double logRatio = std::log(ratio);
    // The cycles from the start to t seconds up: f T (r^(t/T) - 1) / ln r.
    const auto upCycles = [&](double t) {
        return logRatio > 1e-12 ? hz * half * (std::pow(ratio, t / half) - 1.0) / logRatio : hz * t;
    };
    const double halfCycles = upCycles(half);
    const double whole = std::max(1.0, std::round(2.0 * halfCycles));
    const double stretch = whole / (2.0 * halfCycles);
    for (int i = 0; i < kLoopSamples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cycles = t <= half ? upCycles(t) : 2.0 * halfCycles - upCycles(2.0 * half - t);
        const double phase = cycles * stretch;
        Store(out, i, peak * std::sin(2.0 * kPi * (phase - std::floor(phase))));
    }
}

}  // namespace audio
