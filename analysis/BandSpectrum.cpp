#include "analysis/BandSpectrum.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace analysis {

namespace {

// Planned once for the process, as the pitch estimator's are (FFTW's planner
// is not thread-safe; execution on an object's own arrays is).
fftw_plan SharedPlan() {
    static const fftw_plan plan = [] {
        double* real = fftw_alloc_real(BandSpectrum::kWindow);
        fftw_complex* complex = fftw_alloc_complex(BandSpectrum::kWindow / 2 + 1);
        const fftw_plan made =
            fftw_plan_dft_r2c_1d(BandSpectrum::kWindow, real, complex, FFTW_ESTIMATE);
        fftw_free(complex);
        fftw_free(real);
        return made;
    }();
    return plan;
}

}  // namespace

BandSpectrum::BandSpectrum()
    : m_signal(fftw_alloc_real(kWindow)),
      m_spectrum(fftw_alloc_complex(kBins)),
      m_plan(SharedPlan()),
      m_window(kWindow),
      m_binPower(kBins),
      m_binDb(kBins) {
    for (int i = 0; i < kWindow; ++i) {
        m_window[static_cast<size_t>(i)] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kWindow);
    }
    const double binHz = 44100.0 / kWindow;
    for (int j = 0; j < kBands; ++j) {
        const auto u = static_cast<size_t>(j);
        m_first[u] = static_cast<int>(std::ceil(BandHz(j) / binHz));
        m_last[u] = std::min(kBins - 1, static_cast<int>(std::ceil(BandHz(j + 1) / binHz)) - 1);
        m_at[u] = std::min(kBins - 1.001, BandHz(j + 0.5) / binHz);
    }
}

BandSpectrum::~BandSpectrum() {
    fftw_free(static_cast<fftw_complex*>(m_spectrum));
    fftw_free(m_signal);
}

double BandSpectrum::BandHz(double band) {
    return kLowestHz * std::exp2(band / kBandsPerOctave);
}

double BandSpectrum::BandOfHz(double hz) {
    return kBandsPerOctave * std::log2(hz / kLowestHz);
}

uint8_t BandSpectrum::StepOfDb(double db) {
    const double step = std::round((db - kFloorDb) / kDbStep);
    return static_cast<uint8_t>(std::clamp(step, 0.0, 255.0));
}

std::size_t BandSpectrum::Bytes() {
    return sizeof(BandSpectrum) + (kWindow + 2 * kBins) * sizeof(double) +
           kBins * sizeof(fftw_complex) + kWindow * sizeof(double);
}

void BandSpectrum::Analyse(const short* samples, Bands& out) {
    for (int i = 0; i < kWindow; ++i) {
        m_signal[i] = samples[i] * m_window[static_cast<size_t>(i)];
    }
    auto* spectrum = static_cast<fftw_complex*>(m_spectrum);
    fftw_execute_dft_r2c(static_cast<fftw_plan>(m_plan), m_signal, spectrum);
    // A full-scale sine (amplitude 32768) peaks at 32768 x 1024 under this
    // window (its sum is 2048, half of it per side). Logarithms only where a
    // band needs one: a band's strongest bin, and the bins the narrow bands
    // below 1 kHz interpolate between.
    static const double fullScale = 20 * std::log10(32768.0 * (kWindow / 4));
    for (int k = 0; k < kBins; ++k) {
        m_binPower[static_cast<size_t>(k)] =
            spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];
    }
    const auto dbOf = [&](double power) { return 10 * std::log10(power + 1e-30) - fullScale; };
    int logged = -1;  // bins up to here have m_binDb
    for (int j = 0; j < kBands; ++j) {
        const auto u = static_cast<size_t>(j);
        double db;
        if (m_first[u] <= m_last[u]) {
            db = dbOf(*std::max_element(m_binPower.begin() + m_first[u],
                                        m_binPower.begin() + m_last[u] + 1));
        } else {
            const int i = static_cast<int>(m_at[u]);
            for (; logged < i + 1; ++logged) {
                m_binDb[static_cast<size_t>(logged + 1)] =
                    dbOf(m_binPower[static_cast<size_t>(logged + 1)]);
            }
            const double f = m_at[u] - i;
            db =
                (1 - f) * m_binDb[static_cast<size_t>(i)] + f * m_binDb[static_cast<size_t>(i + 1)];
        }
        out[u] = StepOfDb(db);
    }
}

}  // namespace analysis
