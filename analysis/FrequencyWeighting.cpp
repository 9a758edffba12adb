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
    : m_weighting(weighting), m_sampleRate(sampleRate) {
    const double k = 2 * sampleRate;
    // A pole at `hz` after the bilinear transform: with a zero at 0 Hz
    // (high-pass, k (1 - z^-1)) or alone (low-pass, w (1 + z^-1)), over
    // (k + w) + (w - k) z^-1, normalised to a0 = 1.
    const auto add = [this, k](double hz, bool highPass, bool prewarp) {
        double w = Omega(hz);
        if (prewarp) {
            w = k * std::tan(w / k);
        }
        Section s;
        const double a0 = k + w;
        s.b0 = (highPass ? k : w) / a0;
        s.b1 = (highPass ? -k : w) / a0;
        s.a1 = (w - k) / a0;
        m_sections[m_count++] = s;
    };
    switch (weighting) {
        case Weighting::A:
            add(kF1, true, false);
            add(kF1, true, false);
            add(kF2, true, false);
            add(kF3, true, false);
            add(kF4, false, true);
            add(kF4, false, false);
            break;
        case Weighting::C:
            add(kF1, true, false);
            add(kF1, true, false);
            add(kF4, false, true);
            add(kF4, false, false);
            break;
        case Weighting::Z:
            break;
    }
    m_gain = 1.0;
    m_gain = std::pow(10.0, -ResponseDb(1000.0) / 20.0);
}

double FrequencyWeighting::Process(double sample) {
    double x = sample * m_gain;
    for (std::size_t i = 0; i < m_count; ++i) {
        Section& s = m_sections[i];
        const double y = s.b0 * x + s.b1 * s.x1 - s.a1 * s.y1;
        s.x1 = x;
        s.y1 = y;
        x = y;
    }
    return x;
}

void FrequencyWeighting::Reset() {
    for (Section& s : m_sections) {
        s.x1 = 0;
        s.y1 = 0;
    }
}

double FrequencyWeighting::ResponseDb(double hz) const {
    const std::complex<double> zi =
        std::polar(1.0, -2 * std::numbers::pi * hz / m_sampleRate);  // z^-1
    std::complex<double> h = m_gain;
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
    return analogue(hz) - analogue(1000.0);
}

}  // namespace analysis
