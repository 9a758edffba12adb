// One RenderBuffer call (analysis included) at 1920 x 1080 for each display
// mode, against the 92.9 ms that one 4096-sample buffer lasts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "doc/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kBufferMs = 4096 * 1000.0 / 44100.0;

std::vector<short> Signal() {
    std::mt19937 gen(2);
    std::normal_distribution<double> noise(0.0, 300.0);
    std::vector<short> x(4096);
    for (int t = 0; t < 4096; ++t) {
        const double s = 2 * M_PI * t / 44100.0;
        x[static_cast<size_t>(t)] = static_cast<short>(
            std::lround(8000 * std::sin(220 * s) + 3000 * std::sin(440 * s + 0.3) +
                        2500 * std::sin(3100 * s) + noise(gen)));
    }
    return x;
}

void BM_RenderBuffer(benchmark::State& state) {
    auto samples = Signal();
    auto doc = std::make_unique<CTonescribeDoc>();
    doc->m_nDisplayMode = static_cast<int>(state.range(0));
    WAVEHDR header{};
    header.lpData = reinterpret_cast<char*>(samples.data());
    header.dwBufferLength = 8192;
    header.dwBytesRecorded = 8192;
    CDC client;
    client.CreateCompatibleDC(nullptr);
    CBitmap window;
    window.CreateCompatibleBitmap(&client, kWidth, kHeight);
    CBitmap* old = client.SelectObject(&window);
    const CRect rect(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        doc->RenderBuffer(&client, rect, &header);
        benchmark::ClobberMemory();
    }
    client.SelectObject(old);
    client.DeleteDC();
}
BENCHMARK(BM_RenderBuffer)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;  // in the benchmark's unit (ms)
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TONESCRIBE_AUDIO", "virtual", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const auto& [name, ms] : reporter.medians) {
        std::printf(
            "%s: %.3f ms per frame, %.1f %% of the %.1f ms buffer period (goal: under 3 ms)\n",
            name.c_str(), ms, 100.0 * ms / kBufferMs, kBufferMs);
    }
    benchmark::Shutdown();
    return 0;
}
