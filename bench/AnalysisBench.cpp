// The whole analysis of one 4096-sample buffer (transform, power, smoothing,
// peaks) against FFTW's real-to-complex transform of the same samples plus the
// power of each bin. Prints the ratio of the two medians.
//
// Then the measures beside it, per buffer of the same samples: the pitch
// (analysis::PitchEstimator, given the strongest component as the analyser
// gives it) and the refinement of the strongest component's frequency: what
// a display that shows the pitch of every buffer pays for it; and what a
// buffer costs the spectrogram's history.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/BufferAnalysis.h"
#include "analysis/FrequencyRefinement.h"
#include "analysis/PitchEstimator.h"
#include "analysis/SpectrogramHistory.h"

namespace {

constexpr int kN = 4096;

// A realistic classroom buffer: a voice-like tone with harmonics, a whistle and noise.
std::vector<short> Signal() {
    std::mt19937 gen(1);
    std::normal_distribution<double> noise(0.0, 300.0);
    std::vector<short> x(kN);
    for (int t = 0; t < kN; ++t) {
        const double s = 2 * M_PI * t / 44100.0;
        const double v = 8000 * std::sin(220 * s) + 3000 * std::sin(440 * s + 0.3) +
                         1500 * std::sin(660 * s + 1.1) + 2500 * std::sin(3100 * s) + noise(gen);
        x[static_cast<size_t>(t)] = static_cast<short>(std::lround(v));
    }
    return x;
}

void BM_ComputeSpectrum(benchmark::State& state) {
    const auto x = Signal();
    auto spectrum = std::make_unique<analysis::BufferAnalysis>();
    for (auto _ : state) {
        spectrum->Compute(x.data(), kN);
        benchmark::DoNotOptimize(spectrum->peaks);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeSpectrum)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_FftwRealToComplexWithPower(benchmark::State& state) {
    const auto x = Signal();
    double* in = fftw_alloc_real(kN);
    fftw_complex* out = fftw_alloc_complex(kN / 2 + 1);
    std::vector<double> power(kN / 2);
    fftw_plan plan = fftw_plan_dft_r2c_1d(kN, in, out, FFTW_MEASURE);
    for (auto _ : state) {
        for (int i = 0; i < kN; ++i)
            in[i] = x[static_cast<size_t>(i)];
        fftw_execute(plan);
        for (int k = 0; k < kN / 2; ++k) {
            power[static_cast<size_t>(k)] = (out[k][1] * out[k][1] + out[k][0] * out[k][0]) * 1e-8;
        }
        benchmark::DoNotOptimize(power.data());
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(out);
    fftw_free(in);
}
BENCHMARK(BM_FftwRealToComplexWithPower)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_PitchEstimate(benchmark::State& state) {
    const auto x = Signal();
    analysis::PitchEstimator pitch;
    const double strongest = analysis::RefineFrequency(x.data(), kN, 220.0, 44100.0 / kN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pitch.Estimate(x.data(), kN, strongest));
    }
}
BENCHMARK(BM_PitchEstimate)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_RefineFrequency(benchmark::State& state) {
    const auto x = Signal();
    for (auto _ : state) {
        // The strongest bin's centre, 0.45 bins from the tone.
        benchmark::DoNotOptimize(
            analysis::RefineFrequency(x.data(), kN, 20 * 44100.0 / kN, 44100.0 / kN));
    }
}
BENCHMARK(BM_RefineFrequency)->Repetitions(15)->ReportAggregatesOnly(true);

// One buffer into the window's spectrogram history: four band spectra and two
// pitch estimates. Made again from the kept sound when the spectrogram is
// switched to, 10 s are 108 of these.
void BM_SpectrogramHistoryBuffer(benchmark::State& state) {
    const auto x = Signal();
    analysis::SpectrogramHistory history(10.0);
    for (auto _ : state) {
        history.Add(x.data(), kN);
    }
}
BENCHMARK(BM_SpectrogramHistoryBuffer)->Repetitions(15)->ReportAggregatesOnly(true);

// Prints as usual and keeps the median real time of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.medians.find("BM_ComputeSpectrum");
    const auto fftw = reporter.medians.find("BM_FftwRealToComplexWithPower");
    if (ours != reporter.medians.end() && fftw != reporter.medians.end() && fftw->second > 0) {
        std::printf("\nComputeSpectrum / FFTW (medians): %.2f (goal: 3 at most)\n",
                    ours->second / fftw->second);
    }
    benchmark::Shutdown();
    return 0;
}
