/*
 * Builds the A or C weighting as a chain of first-order sections and one gain, runs samples
 * through it and computes its response in dB. The constructor lays down the sections before it
 * works out the gain, because the gain comes from their response at 1 kHz. Single-sample and block
 * calls share the sections' stored last input and output, so both can be mixed on one stream.
 * ResponseDb reads only coefficients and gain and leaves that state alone, while StandardDb
 * evaluates the analogue formula without any filter object.
 */
#include "analysis/FrequencyWeighting.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace analysis {

namespace {

constexpr double kF1 = 20.598997;
constexpr double kF2 = 107.65265;
constexpr double kF3 = 737.86223;
constexpr double kF4 = 12194.217;

double Omega(double hz) {
    return 2 * std::numbers::pi * hz;
}

}  // namespace

FrequencyWeighting::FrequencyWeighting(Weighting weighting, double sampleRate)
    : FrequencyWeighting(weighting, Weighting::Z, sampleRate) {}

FrequencyWeighting::FrequencyWeighting(Weighting weighting, Weighting before, double sampleRate)
    : m_weighting(weighting), m_sampleRate(sampleRate) {
    const double k = 2 * sampleRate;
    // A pole at `hz` after the bilinear transform: with a zero at 0 Hz
    // (high-pass, k (1 - z^-1)) or alone (low-pass, w (1 + z^-1)), over
    // (k + w) + (w - k) z^-1, normalised to a0 = 1.
    const auto add = [this, k](double hz, bool highPass, bool prewarp) {
        double w = Omega(hz);
        if (prewarp) {
            // The bilinear transform moves a corner w to the digital angle 2 atan(w / k), and the
            // tangent cancels that. At 44100 Hz the 12194 Hz pole would otherwise land near 10040
            // Hz. It needs `hz` below half the sample rate, where the tangent is still positive.
            w = k * std::tan(w / k);
        }
        Section s;
        const double a0 = k + w;
        s.b0 = (highPass ? k : w) / a0;
        s.b1 = (highPass ? -k : w) / a0;
        s.a1 = (w - k) / a0;
        // The most ever added is A's four plus two, which just fills kMostSections; nothing checks
        // the bound here.
        m_sections[m_count++] = s;
    };
    // C's sections first, then what A adds: A after C is the last two.
    const bool c =
        (weighting == Weighting::A || weighting == Weighting::C) && before == Weighting::Z;
    if (c) {
        add(kF1, true, false);
        add(kF1, true, false);
        add(kF4, false, true);
        add(kF4, false, false);
    }
    if (weighting == Weighting::A && (before == Weighting::Z || before == Weighting::C)) {
        add(kF2, true, false);
        add(kF3, true, false);
    }
    // 0 dB at 1 kHz; for a part after C, whose output is already so, its
    // own sections are all there is to normalise.
    m_gain = std::pow(10.0, -SectionsDb(1000.0) / 20.0);
}

double FrequencyWeighting::Process(double sample) {
    double x = sample * m_gain;
    for (std::size_t i = 0; i < m_count; ++i) {
        Section& s = m_sections[i];
        const double y = s.b0 * x + s.b1 * s.x1 - s.a1 * s.y1;
        // The section's input must be stored before x becomes its output, the next section's
        // input.
        s.x1 = x;
        s.y1 = y;
        x = y;
    }
    return x;
}

template <std::size_t N, typename Sample>
void FrequencyWeighting::ProcessSections(const Sample* samples, double* out, std::size_t count) {
    // Works on local copies with N fixed at compile time, in Process's order of arithmetic. Each
    // input is read before its output is written, so `out` may be the same buffer as double
    // `samples`.
    std::array<double, N> b0, b1, a1, x1, y1;
    for (std::size_t k = 0; k < N; ++k) {
        b0[k] = m_sections[k].b0;
        b1[k] = m_sections[k].b1;
        a1[k] = m_sections[k].a1;
        x1[k] = m_sections[k].x1;
        y1[k] = m_sections[k].y1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        double x = samples[i] * m_gain;
        for (std::size_t k = 0; k < N; ++k) {
            const double y = b0[k] * x + b1[k] * x1[k] - a1[k] * y1[k];
            x1[k] = x;
            y1[k] = y;
            x = y;
        }
        out[i] = x;
    }
    // Without this write-back the next block would start from stale state and break the stream's
    // continuity.
    for (std::size_t k = 0; k < N; ++k) {
        m_sections[k].x1 = x1[k];
        m_sections[k].y1 = y1[k];
    }
}

template <typename Sample>
void FrequencyWeighting::ProcessBlock(const Sample* samples, double* out, std::size_t count) {
    // Six sections are A alone, four C, two A after C. Z has none, so the default loop passes
    // samples on at gain 1.
    switch (m_count) {
        case 6:
            ProcessSections<6>(samples, out, count);
            return;
        case 4:
            ProcessSections<4>(samples, out, count);
            return;
        case 2:
            ProcessSections<2>(samples, out, count);
            return;
        default:
            for (std::size_t i = 0; i < count; ++i) {
                out[i] = Process(static_cast<double>(samples[i]));
            }
    }
}

void FrequencyWeighting::Process(const std::int16_t* samples, double* out, std::size_t count) {
    ProcessBlock(samples, out, count);
}

void FrequencyWeighting::Process(const double* samples, double* out, std::size_t count) {
    ProcessBlock(samples, out, count);
}

void FrequencyWeighting::Reset() {
    for (Section& s : m_sections) {
        s.x1 = 0;
        s.y1 = 0;
    }
}

double FrequencyWeighting::ResponseDb(double hz) const {
    return SectionsDb(hz) + 20 * std::log10(m_gain);
}

// Leaves m_gain out, since the constructor calls this to find it. At 0 Hz a high-pass section
// gives zero, hence minus infinity dB.
double FrequencyWeighting::SectionsDb(double hz) const {
    const std::complex<double> zi =
        std::polar(1.0, -2 * std::numbers::pi * hz / m_sampleRate);  // z^-1
    std::complex<double> h = 1.0;
    for (std::size_t i = 0; i < m_count; ++i) {
        const Section& s = m_sections[i];
        h *= (s.b0 + s.b1 * zi) / (1.0 + s.a1 * zi);
    }
    return 20 * std::log10(std::abs(h));
}

double FrequencyWeighting::StandardDb(Weighting weighting, double hz) {
    const auto analogue = [weighting](double f) {
        const std::complex<double> s(0, Omega(f));
        const double w1 = Omega(kF1), w4 = Omega(kF4);
        std::complex<double> h = w4 * w4 * s * s / ((s + w1) * (s + w1) * (s + w4) * (s + w4));
        if (weighting == Weighting::A) {
            h *= s * s / ((s + Omega(kF2)) * (s + Omega(kF3)));
        }
        return 20 * std::log10(std::abs(h));
    };
    if (weighting == Weighting::Z) {
        return 0;
    }
    // Subtracting the 1 kHz value makes that frequency 0 dB.
    return analogue(hz) - analogue(1000.0);
}

}  // namespace analysis
