// tonescribe-analyse's throughput: seconds of audio read, mixed down,
// converted, analysed and measured (the application's analysis and
// read-outs, the refined frequency, the pitch and the levels, as the tool's
// FramePrinter runs them) per second of CPU, for a minute of a 440 Hz sine
// (44.1 kHz mono, 48 kHz stereo), of a sung-like note (44.1 kHz mono,
// 110 Hz with ten harmonics, its fundamental 25 dB down, a slow vibrato) and
// of speech-like syllables (gliding voiced sounds, consonants, pauses).
// The goal is at least 300 times real time for each.
//
// Then the plot (--plot): the same files read, reduced and drawn as one
// 1600 x 900 PNG, written; the goal is at least 100 times real time.
//
// Beside it, where Debian's libaubio is there, aubio's yinfft pitch at
// aubiopitch's defaults (a 2048-sample window every 256 samples) and at the
// analyser's own framing (4096 every 4096: one estimate a buffer), the file
// read and mixed down by aubio's own source, over the same files: the
// analyser aims at no less than its throughput at the same framing (at
// 44.1 kHz it is within a tenth or two of it, computing far more; a 48 kHz
// file costs it the conversion to 44100 Hz, which aubio does not do).
// Without libaubio the comparison is skipped with a line saying so.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "audio/file/AudioFileReader.h"
#include "tools/analyse/FramePrinter.h"
#include "tools/analyse/PlotWriter.h"
#include "tools/analyse/RecordingPlot.h"

#ifdef TONESCRIBE_HAVE_AUBIO
#include <aubio/aubio.h>
#endif

namespace {

constexpr int kSeconds = 60;

// One second of the sound at `rate`, its value at sample i of second s.
std::string WriteFile(const std::string& path, int rate, int channels,
                      const std::function<double(double)>& at) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<short> second(static_cast<size_t>(rate * channels));
    for (int s = 0; s < kSeconds; ++s) {
        for (int i = 0; i < rate; ++i) {
            const auto v = static_cast<short>(std::lround(at(s + static_cast<double>(i) / rate)));
            for (int c = 0; c < channels; ++c) {
                second[static_cast<size_t>(i * channels + c)] = v;
            }
        }
        sf_writef_short(file, second.data(), rate);
    }
    sf_close(file);
    return path;
}

double Sine(double t) {
    return 8000 * std::sin(2 * M_PI * 440 * t);
}

// 110 Hz, harmonics 2..10 falling 3 dB each from -6 dB, the fundamental at
// -25 dB below the second, a 5.5 Hz vibrato of 20 cents.
double Sung(double t) {
    const double phase = 2 * M_PI *
                         (110 * t + 110 * (std::pow(2.0, 0.2 / 12) - 1) / (2 * M_PI * 5.5) *
                                        std::sin(2 * M_PI * 5.5 * t));
    double v = std::pow(10.0, -31.0 / 20) * std::sin(phase);
    for (int h = 2; h <= 10; ++h) {
        v += std::pow(10.0, (-6.0 - 3.0 * (h - 2)) / 20) * std::sin(h * phase);
    }
    return 6000 * v;
}

// Speech-like: syllables of 250 ms, each 180 ms voiced (a pitch gliding
// 3 semitones up or down from 120 to 220 Hz, its harmonics shaped by two
// formants that move from syllable to syllable), then 40 ms of a hissed
// consonant (noise) and 30 ms of silence: the voiced buffers that glide
// and the unvoiced ones of speech, which the estimator handles apart.
double Spoken(double t) {
    const int syllable = static_cast<int>(t / 0.25);
    const double at = t - syllable * 0.25;
    const auto hash = [](std::uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<double>(x & 0xffff) / 65535.0 - 0.5;
    };
    if (at >= 0.22) {
        return 0.0;
    }
    if (at >= 0.18) {
        return 3000 * hash(static_cast<std::uint64_t>(t * 44100) * 2654435761ULL + 7);
    }
    const double start = 120.0 + 100.0 * ((syllable * 37) % 11) / 10.0;
    const double glide = (syllable % 2 == 0 ? 3.0 : -3.0) / 12.0;  // octaves over the syllable
    // The phase of a pitch start * 2^(glide * at / 0.18), integrated.
    const double k = glide * std::log(2.0) / 0.18;
    const double phase = 2 * M_PI * start * (std::exp(k * at) - 1.0) / k;
    const double f1 = 500.0 + 300.0 * ((syllable * 13) % 5) / 4.0;
    const double f2 = 1200.0 + 900.0 * ((syllable * 7) % 6) / 5.0;
    double v = 0.0;
    for (int h = 1; h <= 30; ++h) {
        const double f = h * start * std::exp(k * at);
        const auto peak = [f](double at, double width) {
            return 1.0 / (1.0 + std::pow((f - at) / width, 2));
        };
        v += (0.05 + peak(f1, 90) + 0.6 * peak(f2, 120)) / h * std::sin(h * phase);
    }
    return 9000 * v;
}

void BM_Tonescribe(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        FramePrinter printer(nullptr, nullptr, PictureChoice());
        std::string error;
        AudioFileReader::Read(
            path, [&](const short* samples, int count) { return printer.Add(samples, count); },
            error);
        printer.Flush();
        benchmark::DoNotOptimize(printer.Summary().frames);
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_Plot(benchmark::State& state, const std::string& path) {
    PlotWriter::Options options;
    options.file = path + ".png";
    for (auto _ : state) {
        PlotWriter writer(options);
        std::string error;
        writer.Prepare(error);
        RecordingPlot plot(writer.GetLayout().spectrogram.Width());
        AudioFileReader::Format format;
        AudioFileReader::Read(
            path,
            [&](const short* samples, int count) {
                plot.Add(samples, count);
                return true;
            },
            error, {}, &format);
        plot.Finish();
        PlotWriter::Heading heading;
        heading.name = path;
        heading.seconds = static_cast<double>(plot.Samples()) / 44100;
        heading.rate = format.rate;
        heading.channels = format.channels;
        if (!writer.Write(plot, heading, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

#ifdef TONESCRIBE_HAVE_AUBIO
// `window` samples every `hop`: aubiopitch's defaults (2048 every 256), or
// the analyser's own framing (4096 every 4096), one estimate a buffer.
void BM_AubioYinFft(benchmark::State& state, const std::string& path, uint_t kWindow, uint_t kHop) {
    for (auto _ : state) {
        aubio_source_t* source = new_aubio_source(path.c_str(), 0, kHop);
        if (source == nullptr) {
            state.SkipWithError("aubio cannot read the file");
            return;
        }
        aubio_pitch_t* pitch =
            new_aubio_pitch("yinfft", kWindow, kHop, aubio_source_get_samplerate(source));
        fvec_t* hop = new_fvec(kHop);
        fvec_t* out = new_fvec(1);
        uint_t read = kHop;
        double sum = 0.0;
        while (read == kHop) {
            aubio_source_do(source, hop, &read);
            aubio_pitch_do(pitch, hop, out);
            sum += out->data[0] + aubio_pitch_get_confidence(pitch);
        }
        benchmark::DoNotOptimize(sum);
        del_fvec(out);
        del_fvec(hop);
        del_aubio_pitch(pitch);
        del_aubio_source(source);
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // The plot's fonts need Qt; offscreen, so that no display is touched.
    static char program[] = "analyse_bench";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* qtArgv[] = {program, platformOption, offscreen, nullptr};
    int qtArgc = 3;
    QGuiApplication gui(qtArgc, qtArgv);
    char folder[] = "/tmp/tonescribe-analyse-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::string base(folder);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"sine_mono_44100", WriteFile(base + "/sine44100.wav", 44100, 1, Sine)},
        {"sine_stereo_48000", WriteFile(base + "/sine48000.wav", 48000, 2, Sine)},
        {"sung_mono_44100", WriteFile(base + "/sung44100.wav", 44100, 1, Sung)},
        {"speech_mono_44100", WriteFile(base + "/speech44100.wav", 44100, 1, Spoken)},
    };
    for (const auto& [name, path] : files) {
        benchmark::RegisterBenchmark(("Tonescribe/" + name).c_str(), BM_Tonescribe, path)
            ->Unit(benchmark::kMillisecond);
#ifdef TONESCRIBE_HAVE_AUBIO
        benchmark::RegisterBenchmark(("AubioYinFft/2048x256/" + name).c_str(), BM_AubioYinFft, path,
                                     2048u, 256u)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AubioYinFft/4096x4096/" + name).c_str(), BM_AubioYinFft,
                                     path, 4096u, 4096u)
            ->Unit(benchmark::kMillisecond);
#endif
    }
    for (const auto& [name, path] : files) {
        benchmark::RegisterBenchmark(("Plot/" + name).c_str(), BM_Plot, path)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "x_real_time: seconds of audio per second of CPU (goal: at least 300, and at "
        "least aubio's yinfft at the same framing, 4096x4096, on the same file; the plot at "
        "least 100)\n");
#ifndef TONESCRIBE_HAVE_AUBIO
    std::printf("aubio's yinfft not compared: libaubio-dev is not installed\n");
#endif
    std::filesystem::remove_all(folder);
    return 0;
}
