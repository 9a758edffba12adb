// tonescribe-analyse FILE — prints the peak table Tonescribe computes for each
// 4096-sample buffer of a recording, with the application's own analysis
// library and read-outs.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "analysis/Spectrum.h"
#include "display/OscilloscopeReadout.h"
#include "tools/analyse/AudioFileReader.h"

namespace {

constexpr const char* kUsage = "usage: tonescribe-analyse [--help] FILE\n";

constexpr const char* kHelp =
    "usage: tonescribe-analyse [--help] FILE\n"
    "\n"
    "Analyses an audio file exactly as Tonescribe analyses what it records and\n"
    "prints the peak table of every buffer.\n"
    "\n"
    "FILE may be anything libsndfile reads (WAV, FLAC, Ogg, AIFF, ...); - reads\n"
    "standard input, and a named pipe is read as it is written (from a pipe, WAV,\n"
    "AU or raw audio: formats that need no seeking). Its channels\n"
    "are averaged to mono, a sample rate other than 44100 Hz is converted, samples\n"
    "become signed 16-bit, and the stream is cut into buffers of 4096 samples (the\n"
    "last may be shorter), analysed one after another. For each buffer:\n"
    "\n"
    "  frame <index from 0> samples <count> bins <bins> binwidth <Hz per bin> time <s>\n"
    "  peak <frequency in Hz> <strength>      (one line per peak, rising)\n"
    "  readout <Hz or -> Hz level <dB> dB <fresh, stale or none>\n"
    "\n"
    "time is where the buffer starts, in seconds. The read-out is what the\n"
    "oscilloscope shows: the frequency of the strongest peak, fresh when found in\n"
    "this buffer, stale when remembered from an earlier one (the window shows it\n"
    "darker), - and none before any was found; and the smoothed level.\n"
    "\n"
    "Rates other than 44100 Hz are converted with libsoxr at its high quality\n"
    "(20-bit precision, linear phase). The file is read, mixed down and converted\n"
    "block by block, so memory does not grow with its length; on a terminal,\n"
    "stderr shows the progress of files longer than ten seconds.\n"
    "\n"
    "Exit status: 0 on success, 1 for wrong usage, 2 when the file cannot be\n"
    "analysed (missing, unreadable, empty, not audio). The file is never written.\n";

// Collects samples into capture-sized buffers and prints each buffer's analysis.
class FramePrinter {
  public:
    FramePrinter() : m_analysis(std::make_unique<analysis::Spectrum>()) {}

    void Add(const short* samples, int count) {
        while (count > 0) {
            const int take = std::min(count, analysis::kMaxSamples - m_fill);
            std::memcpy(m_buffer + m_fill, samples, sizeof(short) * static_cast<size_t>(take));
            m_fill += take;
            samples += take;
            count -= take;
            if (m_fill == analysis::kMaxSamples) {
                Flush();
            }
        }
    }

    void Flush() {
        if (m_fill == 0) {
            return;
        }
        analysis::Spectrum& a = *m_analysis;
        a.Compute(m_buffer, m_fill);
        // The frame's start, in seconds of the converted stream.
        const double start =
            static_cast<double>(m_frame) * analysis::kMaxSamples / analysis::kSampleRate;
        std::printf("frame %d samples %d bins %d binwidth %.17g time %.6f\n", m_frame, m_fill,
                    a.bins, a.binWidth, start);
        for (int r = 0; r < a.peaks; ++r) {
            std::printf("peak %.17g %.17g\n", a.peakFreq[r], a.peakAmp[r]);
        }
        // What the oscilloscope would show after this buffer, labels on. Like
        // the capture buffer, m_buffer holds 4096 samples: after a short last
        // buffer its tail still holds the previous buffer's samples.
        const FrequencyReadout frequency = UpdateFrequencyReadout(a.peakFreq, a.peakAmp, a.peaks);
        const int level = UpdateLevelReadout(m_buffer);
        // Fresh: found in this buffer; stale: remembered from an earlier one
        // (the window shows it darker); none: nothing found yet.
        if (frequency.kind == FrequencyReadout::None) {
            std::printf("readout - Hz level %d dB none\n", level);
        } else {
            std::printf("readout %d Hz level %d dB %s\n", frequency.hz, level,
                        frequency.kind == FrequencyReadout::Fresh ? "fresh" : "stale");
        }
        ++m_frame;
        m_fill = 0;
    }

  private:
    std::unique_ptr<analysis::Spectrum> m_analysis;
    short m_buffer[analysis::kMaxSamples] = {};
    int m_fill = 0;
    int m_frame = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const char* path = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!optionsEnded && std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (!optionsEnded && arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "tonescribe-analyse: unknown option '%s'\n%s", arg, kUsage);
            return 1;
        } else if (path == nullptr) {
            path = arg;
        } else {
            std::fprintf(stderr, "tonescribe-analyse: only one FILE may be given\n%s", kUsage);
            return 1;
        }
    }
    if (path == nullptr) {
        std::fputs(kUsage, stderr);
        return 1;
    }

    auto printer = std::make_unique<FramePrinter>();
    std::string error;
    // A progress line on a terminal, for files of more than ten seconds.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    int shown = -1;
    const auto progress = [&](long long read, long long total, int rate) {
        if (!terminal || total <= 10LL * rate) {
            return;
        }
        const int percent = static_cast<int>(100 * read / total);
        if (percent != shown) {
            shown = percent;
            std::fprintf(stderr, "\rtonescribe-analyse: %s: %d %%", path, percent);
            if (read >= total) {
                std::fputc('\n', stderr);
            }
        }
    };
    const bool ok = AudioFileReader::Read(
        path, [&](const short* samples, int count) { printer->Add(samples, count); }, error,
        progress);
    if (!ok) {
        std::fflush(stdout);
        std::fprintf(stderr, "tonescribe-analyse: %s: %s\n", path, error.c_str());
        return 2;
    }
    printer->Flush();
    return std::fflush(stdout) == 0 ? 0 : 2;
}
