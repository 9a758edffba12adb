// BandSpectrum — one spectrogram column's levels from a 4096-sample window:
// Hann window, FFTW, in dBFS (a full-scale sine's bin reads 0), kept in
// kBandsPerOctave bands per octave from kLowestHz up to 22050 Hz. Each band
// is the strongest bin in it; a band narrower than a bin (below about 1 kHz)
// interpolates the two nearest bins' levels in dB, so that a low note is a
// smooth line, not steps. Levels are kept in steps of kDbStep dB from
// kFloorDb (step 0) to 0 dBFS (step 255): a byte a band.
//
// Samples are signed 16-bit at 44100 Hz. About 30 us a window on a 2.1 GHz
// core. An object serves one thread at a time (its FFTW arrays are its own);
// it is made before any real-time use (making it plans and allocates).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace analysis {

class BandSpectrum {
  public:
    static constexpr int kWindow = 4096;
    static constexpr double kLowestHz = 20.0;
    static constexpr int kBandsPerOctave = 64;
    // Bands from kLowestHz to 22050 Hz.
    static constexpr int kBands = 647;
    static constexpr double kFloorDb = -127.5;
    static constexpr double kDbStep = 0.5;

    using Bands = std::array<uint8_t, kBands>;

    BandSpectrum();
    ~BandSpectrum();
    BandSpectrum(const BandSpectrum&) = delete;
    BandSpectrum& operator=(const BandSpectrum&) = delete;

    // The bands of kWindow samples.
    void Analyse(const short* samples, Bands& out);

    // The lower edge of band `band`, in Hz (band kBands: the top); fractional
    // bands lie between, logarithmically.
    static double BandHz(double band);
    // The band, fractional, whose lower edge is `hz`.
    static double BandOfHz(double hz);
    // The step a level of `db` dBFS is kept as, and the level of a step.
    static uint8_t StepOfDb(double db);
    static double DbOfStep(uint8_t step) { return kFloorDb + kDbStep * step; }
    // The bytes an object holds, its FFTW arrays included.
    static std::size_t Bytes();

  private:
    static constexpr int kBins = kWindow / 2 + 1;
    double* m_signal = nullptr;
    void* m_spectrum = nullptr;      // fftw_complex[kBins]
    void* m_plan = nullptr;          // fftw_plan
    std::vector<double> m_window;    // Hann
    std::vector<double> m_binPower;  // of the last window
    std::vector<double> m_binDb;     // of its lowest bins, as the narrow bands need them
    // Band j is the strongest bin from m_first[j] to m_last[j]; a band with
    // no bin of its own (first > last) interpolates at m_at[j] (in bins).
    std::array<int, kBands> m_first{}, m_last{};
    std::array<double, kBands> m_at{};
};

}  // namespace analysis
