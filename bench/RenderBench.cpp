// What one frame costs at view sizes from 640 x 480 to 3840 x 2160: the
// whole RenderBuffer (analysis included) for each display (0 oscilloscope,
// 1 Fourier, 2 spectrogram, 3 tuner, 4 level meter), and its parts
// measured alone on the same drawing surface (the black fill of the back
// buffer, that fill with the block copy to the window, the lines of grid and trace, the
// read-out texts, the analysis), with a memset and a memcpy of one frame as
// the floor. Medians, in milliseconds, against the 92.9 ms a buffer lasts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Signals.h"
#include "display/level/LevelMeters.h"
#include "document/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

namespace {

// 4096 samples at 44.1 kHz last 92.88 ms; as 16-bit samples they are the 8192 bytes BM_Frame puts
// in its header.
constexpr double kBufferMs = 4096 * 1000.0 / 44100.0;
const std::vector<std::pair<int, int>> kSizes = {
    {640, 480}, {1280, 800}, {1920, 1080}, {3840, 2160}};

// A memory device context drawing into a bitmap of the given size.
struct Surface {
    Surface(int w, int h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        old = dc.SelectObject(&bitmap);
    }
    // The first bitmap is selected back so that `bitmap` is no longer in use by the device context
    // when its destructor runs, as GDI requires. Members are destroyed in reverse order, `bitmap`
    // before `dc`.
    ~Surface() {
        dc.SelectObject(old);
        dc.DeleteDC();
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// Takes its arguments as display, width, height, where the other sized benchmarks take width and
// height. Document, samples and window are made outside the loop, so their set-up is not timed and
// the same document draws every iteration.
void BM_Frame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    auto samples = testsignals::VoiceLike();
    auto doc = std::make_unique<CTonescribeDoc>();
    doc->m_nDisplayMode = static_cast<int>(state.range(0));
    WAVEHDR header{};
    // The header points into `samples` without copying, so the vector must outlive the loop.
    header.lpData = reinterpret_cast<char*>(samples.data());
    header.dwBufferLength = 8192;
    header.dwBytesRecorded = 8192;
    Surface window(w, h);
    for (auto _ : state) {
        doc->RenderBuffer(&window.dc, CRect(0, 0, w, h), &header);
        benchmark::ClobberMemory();
    }
}

void BM_Fill(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Surface back(w, h);
    for (auto _ : state) {
        back.dc.FillSolidRect(0, 0, w, h, 0);
        // Flush is inside the loop so that its cost counts as part of the fill. ClobberMemory then
        // makes the compiler treat the written memory as read, so the writes cannot be dropped.
        back.dc.Flush();
        benchmark::ClobberMemory();
    }
}

// A frame's fill of the back buffer and its block copy to the window, as
// RenderBuffer does them one after the other.
void BM_FillAndCopy(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Surface back(w, h), window(w, h);
    for (auto _ : state) {
        back.dc.FillSolidRect(0, 0, w, h, 0);
        // Taking the Fill figure from this one at the same size gives an estimate of what the copy
        // alone costs.
        window.dc.BitBlt(0, 0, w, h, &back.dc, 0, 0, SRCCOPY);
        window.dc.Flush();
        benchmark::ClobberMemory();
    }
}

// The oscilloscope's lines: 18 grid lines and a trace of 1102 segments.
void BM_Lines(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const auto samples = testsignals::VoiceLike();
    Surface back(w, h);
    CPen grid, trace;
    grid.CreatePen(PS_SOLID, 2, 0x646464);
    trace.CreatePen(PS_SOLID, 2, 0xB4FFB4);
    for (auto _ : state) {
        CPen* old = back.dc.SelectObject(&grid);
        // Nine positions, each with a vertical and a horizontal line, make the 18 grid lines.
        for (int i = 1; i <= 9; ++i) {
            back.dc.MoveTo(w * i / 10, 0);
            back.dc.LineTo(w * i / 10, h);
            back.dc.MoveTo(0, h * i / 10);
            back.dc.LineTo(w, h * i / 10);
        }
        back.dc.SelectObject(&trace);
        for (int s = 0; s < 1103; ++s) {
            // 1103 points make 1102 segments, and the last point falls at x = w. The trace starts
            // at sample 0, with no search for a zero crossing. At h = 480 a sample of 16384 gives
            // y = 240 - 120 = 120.
            const int x = (w * s) / 1102;
            const int y = h / 2 - (h * samples[static_cast<size_t>(s)]) / 65536;
            s == 0 ? static_cast<void>(back.dc.MoveTo(x, y))
                   : static_cast<void>(back.dc.LineTo(x, y));
        }
        // The pens are declared after `back` and so are destroyed before it; putting the old pen
        // back leaves neither of them selected by then.
        back.dc.SelectObject(old);
        back.dc.Flush();
        benchmark::ClobberMemory();
    }
}

// The texts of an oscilloscope frame: two read-outs and two labels.
void BM_Text(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Surface back(w, h);
    CFont small, large;
    // Fonts are made once, before the loop, so the figure covers selecting them and drawing the
    // texts but not creating them.
    small.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
    large.CreateFont(50, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
    for (auto _ : state) {
        CFont* old = back.dc.SelectObject(&small);
        back.dc.TextOut(5, h * 9 / 10 + 2, "2.5ms");
        back.dc.TextOut(5, h * 9 / 10 + 20, "per div");
        back.dc.SelectObject(&large);
        back.dc.TextOut(5, 5, "220 Hz");
        back.dc.TextOut(w - 200, 5, "42 dB");
        back.dc.SelectObject(old);
        back.dc.Flush();
        benchmark::ClobberMemory();
    }
}

// Runs without size arguments, because the analysis depends on the samples and not on the view.
// DoNotOptimize keeps the peak count, and with it the work behind it, from being optimised away.
void BM_Analysis(benchmark::State& state) {
    const auto samples = testsignals::VoiceLike();
    auto doc = std::make_unique<CTonescribeDoc>();
    for (auto _ : state) {
        doc->ComputeSpectrum(samples.data(), 4096);
        benchmark::DoNotOptimize(doc->m_nPeaks);
    }
}

// What every buffer costs the level meter, whichever display is on: its A,
// C and Z weightings, their meters and the line's points.
void BM_LevelMeters(benchmark::State& state) {
    const auto samples = testsignals::VoiceLike();
    display::LevelMeters meters(10.0);
    for (auto _ : state) {
        meters.Take(samples.data(), 4096);
        benchmark::DoNotOptimize(meters.Points());
    }
}

void BM_Memset(benchmark::State& state) {
    // Four bytes per pixel: 640 x 480 makes 1,228,800 bytes, 3840 x 2160 makes 33,177,600.
    std::vector<char> frame(static_cast<size_t>(state.range(0) * state.range(1) * 4));
    for (auto _ : state) {
        std::memset(frame.data(), 0, frame.size());
        benchmark::ClobberMemory();
    }
}

void BM_Memcpy(benchmark::State& state) {
    const auto bytes = static_cast<size_t>(state.range(0) * state.range(1) * 4);
    // Both vectors are filled when constructed, so the first touch of their pages happens before
    // timing starts.
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
}

// Aggregates such as the median exist only with repetitions, and MedianReporter depends on them.
// The unit set here is also the unit of the times it stores.
benchmark::internal::Benchmark* Medians(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void Register() {
    for (const auto& [w, h] : kSizes) {
        for (int mode : {0, 1, 2, 3, 4}) {
            Medians(benchmark::RegisterBenchmark("Frame", BM_Frame)->Args({mode, w, h}));
        }
        Medians(benchmark::RegisterBenchmark("Fill", BM_Fill)->Args({w, h}));
        Medians(benchmark::RegisterBenchmark("FillAndCopy", BM_FillAndCopy)->Args({w, h}));
        Medians(benchmark::RegisterBenchmark("Lines", BM_Lines)->Args({w, h}));
        Medians(benchmark::RegisterBenchmark("Text", BM_Text)->Args({w, h}));
        Medians(benchmark::RegisterBenchmark("Memset", BM_Memset)->Args({w, h}));
        Medians(benchmark::RegisterBenchmark("Memcpy", BM_Memcpy)->Args({w, h}));
    }
    Medians(benchmark::RegisterBenchmark("Analysis", BM_Analysis));
    Medians(benchmark::RegisterBenchmark("LevelMeters", BM_LevelMeters));
}

// Prints the usual console report and, on the way, keeps each median under its name and arguments
// for the closing table.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                const auto& name = run.run_name;
                // A benchmark without arguments is stored under its bare name, "Analysis", with no
                // trailing slash. The repetition count is a separate field of the run name and
                // does not enter the key.
                medians[name.args.empty() ? name.function_name
                                          : name.function_name + "/" + name.args] =
                    run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;  // ms
};

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a value already set by the caller. The platform must be set before
    // QGuiApplication is constructed, which is when Qt chooses it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TONESCRIBE_AUDIO", "virtual", 0);
    QGuiApplication app(argc, argv);
    Register();
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Gives -1 for a benchmark that did not run, for instance one left out by a filter on the
    // command line.
    const auto at = [&](const std::string& name) {
        const auto it = reporter.medians.find(name);
        return it != reporter.medians.end() ? it->second : -1.0;
    };
    std::printf(
        "\nms per frame (medians)    oscill.  Fourier     fill fill+cpy    lines     text"
        "   memset   memcpy\n");
    for (const auto& [w, h] : kSizes) {
        const std::string s = std::to_string(w) + "/" + std::to_string(h);
        std::printf("%4d x %-4d               %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f\n", w,
                    h, at("Frame/0/" + s), at("Frame/1/" + s), at("Fill/" + s),
                    at("FillAndCopy/" + s), at("Lines/" + s), at("Text/" + s), at("Memset/" + s),
                    at("Memcpy/" + s));
    }
    std::printf("analysis of one buffer: %.3f ms; a buffer lasts %.1f ms\n", at("Analysis"),
                kBufferMs);
    benchmark::Shutdown();
    return 0;
}
