// tonescribe-analyse's throughput: seconds of audio read, mixed down,
// converted, analysed and measured (refined frequency, pitch, levels) per
// second, for 44.1 kHz mono and 48 kHz stereo
// (the goal is at least 300 times real time for both). The files are written
// once, a minute each, into a temporary folder.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/BufferAnalysis.h"
#include "tools/analyse/AudioFileReader.h"
#include "tools/analyse/FrameMeasures.h"

namespace {

constexpr int kSeconds = 60;

std::string WriteTone(const std::string& path, int rate, int channels) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<short> second(static_cast<size_t>(rate * channels));
    for (int i = 0; i < rate; ++i) {
        const auto v = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        for (int c = 0; c < channels; ++c) {
            second[static_cast<size_t>(i * channels + c)] = v;
        }
    }
    for (int s = 0; s < kSeconds; ++s) {
        sf_writef_short(file, second.data(), rate);
    }
    sf_close(file);
    return path;
}

void BM_Analyse(benchmark::State& state, const std::string& path) {
    auto spectrum = std::make_unique<analysis::BufferAnalysis>();
    PitchEstimator pitch;
    std::vector<short> buffer(analysis::kMaxSamples);
    for (auto _ : state) {
        int fill = 0;
        std::string error;
        AudioFileReader::Read(
            path,
            [&](const short* samples, int count) {
                while (count > 0) {
                    const int take = std::min(count, analysis::kMaxSamples - fill);
                    std::copy_n(samples, take, buffer.begin() + fill);
                    fill += take;
                    samples += take;
                    count -= take;
                    if (fill == analysis::kMaxSamples) {
                        spectrum->Compute(buffer.data(), fill);
                        const FrameMeasures m =
                            FrameMeasures::Measure(buffer.data(), fill, spectrum->power,
                                                   spectrum->bins, spectrum->binWidth, pitch);
                        benchmark::DoNotOptimize(m.frequencyHz);
                        fill = 0;
                    }
                }
                return true;
            },
            error);
        benchmark::DoNotOptimize(spectrum->peaks);
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
    char folder[] = "/tmp/tonescribe-analyse-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::string mono = WriteTone(std::string(folder) + "/mono44100.wav", 44100, 1);
    const std::string stereo = WriteTone(std::string(folder) + "/stereo48000.wav", 48000, 2);
    benchmark::RegisterBenchmark("Analyse/mono_44100", BM_Analyse, mono)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Analyse/stereo_48000", BM_Analyse, stereo)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("x_real_time: seconds of audio per second (goal: at least 300)\n");
    std::filesystem::remove_all(folder);
    return 0;
}
