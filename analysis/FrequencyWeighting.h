// FrequencyWeighting — the A and C frequency weightings of a sound level
// meter (IEC 61672-1), and Z (none), as a digital filter at a given sample
// rate, for a level in dB(A), dB(C) or dB(Z).
//
// The standard defines each weighting by analogue poles: C by two at
// f1 = 20.598997 Hz and two at f4 = 12194.217 Hz with two zeros at 0 Hz; A
// adds single poles at f2 = 107.65265 Hz and f3 = 737.86223 Hz and two more
// zeros. Here each pole is a first-order section made digital by the
// bilinear transform; a zero at 0 Hz is paired with a low pole as a
// high-pass section. The bilinear transform pulls the 12.2 kHz poles down at
// 44100 Hz; one of the two is pre-warped, which keeps the response within
// 0.25 dB of the analogue one up to 8 kHz, 0.4 dB at 10 kHz, -1.9 dB at
// 12.5 kHz and -6.1 dB at 16 kHz: within class 1's tolerances to 16 kHz (the
// tolerance there is -16 dB). The gain is set so that 1 kHz passes at
// exactly 0 dB, as the standard normalises both.
//
// Units: samples in, samples out, in any scale (a weighted full-scale sine
// at 1 kHz stays full scale). Each object keeps its filter's state: one
// object per stream of samples, called from one thread at a time; no
// allocation after construction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace analysis {

enum class Weighting { A, C, Z };

class FrequencyWeighting {
  public:
    FrequencyWeighting(Weighting weighting, double sampleRate);
    // What `weighting` adds to `before`, for a signal already weighted by
    // `before` (A after C: the two poles and zeros A has that C has not,
    // and the gain between them), so that one chain gives both levels.
    FrequencyWeighting(Weighting weighting, Weighting before, double sampleRate);

    // The next weighted sample.
    double Process(double sample);
    // `count` samples weighted into `out`, as Process one by one gives them
    // (the same numbers), with the filter's state held in registers.
    void Process(const std::int16_t* samples, double* out, std::size_t count);
    void Process(const double* samples, double* out, std::size_t count);
    // Forgets the past (silence before the next sample).
    void Reset();

    Weighting Kind() const { return m_weighting; }
    // The filter's gain at `hz`, in dB (0 at 1 kHz; Z: 0 everywhere).
    double ResponseDb(double hz) const;
    // The weighting as the standard defines it, analogue, in dB.
    static double StandardDb(Weighting weighting, double hz);

  private:
    template <std::size_t N, typename Sample>
    void ProcessSections(const Sample* samples, double* out, std::size_t count);
    template <typename Sample>
    void ProcessBlock(const Sample* samples, double* out, std::size_t count);
    // The response of the sections and gain in dB at `hz`.
    double SectionsDb(double hz) const;

    // y = (b0 x + b1 x1 - a1 y1): one first-order section.
    struct Section {
        double b0 = 1, b1 = 0, a1 = 0;
        double x1 = 0, y1 = 0;
    };
    static constexpr std::size_t kMostSections = 6;

    Weighting m_weighting;
    double m_sampleRate;
    double m_gain = 1;
    std::array<Section, kMostSections> m_sections{};
    std::size_t m_count = 0;
};

}  // namespace analysis
