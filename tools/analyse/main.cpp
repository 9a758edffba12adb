// tonescribe-analyse FILE — prints the peak table Tonescribe computes for each
// 4096-sample buffer of a recording, with the application's own analysis
// library and read-outs.
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analysis/BufferAnalysis.h"
#include "display/OscilloscopeReadout.h"
#include "tools/analyse/AudioFileReader.h"
#include "tools/analyse/FrameMeasures.h"
#include "tools/analyse/PictureWriter.h"

namespace {

constexpr const char* kUsage =
    "usage: tonescribe-analyse [--format text|csv|json] [--summary] [--render DIR\n"
    "         [--display oscilloscope|fourier] [--size WxH] [--timebase 2.5ms|250us]\n"
    "         [--no-labels] [--every N] [--from S] [--to S]] [--help] FILE\n";

constexpr const char* kHelp =
    "usage: tonescribe-analyse [--format text|csv|json] [--summary] [--render DIR\n"
    "         [--display oscilloscope|fourier] [--size WxH] [--timebase 2.5ms|250us]\n"
    "         [--no-labels] [--every N] [--from S] [--to S]] [--help] FILE\n"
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
    "  measures frequency_hz <Hz> pitch_hz <Hz> note <name> cents <c> peak_dbfs <dB> rms_dbfs "
    "<dB>\n"
    "\n"
    "The measures are beside the application's read-outs, which they do not\n"
    "change: frequency_hz, the strongest component refined between bins (within\n"
    "0.1 Hz for a steady sine); pitch_hz, the lowest peak refined, with the nearest\n"
    "note (A4 = 440 Hz) and cents from it; peak_dbfs and rms_dbfs, where 0 dBFS is\n"
    "a full-scale square and a full-scale sine has an RMS of -3.01 dBFS. - is none.\n"
    "\n"
    "--format csv writes one row per buffer with these columns: frame, time_s,\n"
    "samples, bins, bin_width_hz, peaks (their number), readout_hz, readout_fresh,\n"
    "level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs (empty for\n"
    "none). --format json writes one object per buffer and line, with the same keys\n"
    "and peaks as a list of {\"hz\", \"strength\"} (null for none). --summary writes\n"
    "one line for the whole file instead: duration_s, frames, the most frequent\n"
    "fresh read-out and the range of the level read-out.\n"
    "\n"
    "time is where the buffer starts, in seconds. The read-out is what the\n"
    "oscilloscope shows: the frequency of the strongest peak, fresh when found in\n"
    "this buffer, stale when remembered from an earlier one (the window shows it\n"
    "darker), - and none before any was found; and the smoothed level.\n"
    "\n"
    "--render DIR also draws the picture the window would show for each buffer,\n"
    "with the application's own display code, and writes it into DIR (made when\n"
    "missing) as frame-000000.png, frame-000001.png, ... (numbered as the frames\n"
    "above; an existing file of that name is replaced). No display is needed.\n"
    "  --display oscilloscope|fourier   which picture (oscilloscope)\n"
    "  --size WxH      its size in pixels (800x600; at most 7680x4320)\n"
    "  --timebase 2.5ms|250us   the oscilloscope's time per division (2.5ms)\n"
    "  --no-labels     without the read-outs and peak labels, as View > Labels off\n"
    "  --every N       every Nth of the chosen buffers, from the first (1)\n"
    "  --from S, --to S   only buffers that start from S to S seconds, inclusive\n"
    "A last buffer shorter than 4096 samples is not drawn: the window draws\n"
    "nothing for it either. The read-outs drawn are those printed.\n"
    "\n"
    "Rates other than 44100 Hz are converted with libsoxr at its high quality\n"
    "(20-bit precision, linear phase). The file is read, mixed down and converted\n"
    "block by block, so memory does not grow with its length; on a terminal,\n"
    "stderr shows the progress of files longer than ten seconds.\n"
    "\n"
    "Exit status: 0 on success, 1 for wrong usage, 2 when the file cannot be\n"
    "analysed (missing, unreadable, empty, not audio) or a picture cannot be\n"
    "written. The file is never written.\n";

// Collects samples into capture-sized buffers and prints each buffer's analysis.
enum class Format { Text, Csv, Json };

// A number, or what each format writes for none.
std::string Number(const std::optional<double>& value, Format format,
                   const char* layout = "%.17g") {
    if (!value) {
        return format == Format::Json ? "null" : format == Format::Csv ? "" : "-";
    }
    char text[64];
    std::snprintf(text, sizeof text, layout, *value + 0.0);  // no "-0.0"
    return text;
}

std::string Text(const std::string& value, Format format) {
    if (value.empty()) {
        return format == Format::Json ? "null" : format == Format::Csv ? "" : "-";
    }
    return format == Format::Json ? "\"" + value + "\"" : value;
}

constexpr const char* kCsvHeader =
    "frame,time_s,samples,bins,bin_width_hz,peaks,readout_hz,readout_fresh,level_db,"
    "frequency_hz,pitch_hz,note,cents,peak_dbfs,rms_dbfs\n";

// Which buffers get a picture: those that start from `from` to `to` seconds,
// and of those the first and every `every`th after it.
struct PictureChoice {
    double from = 0.0;
    double to = std::numeric_limits<double>::infinity();
    int every = 1;
};

// Collects samples into capture-sized buffers and prints each buffer's
// analysis in the chosen format, or, for a summary, remembers what the
// summary needs; with pictures, draws the chosen buffers.
class FramePrinter {
  public:
    FramePrinter(Format format, bool summary, PictureWriter* pictures, const PictureChoice& choice)
        : m_analysis(std::make_unique<analysis::BufferAnalysis>()),
          m_format(format),
          m_summary(summary),
          m_pictures(pictures),
          m_choice(choice) {
        if (m_format == Format::Csv && !m_summary) {
            std::fputs(kCsvHeader, stdout);
        }
    }

    // False when a picture could not be written (Error() says why).
    bool Add(const short* samples, int count) {
        while (count > 0) {
            const int take = std::min(count, analysis::kMaxSamples - m_fill);
            std::memcpy(m_buffer + m_fill, samples, sizeof(short) * static_cast<size_t>(take));
            m_fill += take;
            samples += take;
            count -= take;
            if (m_fill == analysis::kMaxSamples && !Flush()) {
                return false;
            }
        }
        return true;
    }

    const std::string& Error() const { return m_error; }

    bool Flush() {
        if (m_fill == 0) {
            return true;
        }
        analysis::BufferAnalysis& a = *m_analysis;
        a.Compute(m_buffer, m_fill);
        // The frame's start, in seconds of the converted stream.
        const double start =
            static_cast<double>(m_frame) * analysis::kMaxSamples / analysis::kSampleRate;
        // What the oscilloscope would show after this buffer, labels on. Like
        // the capture buffer, m_buffer holds 4096 samples: after a short last
        // buffer its tail still holds the previous buffer's samples.
        const FrequencyReadout frequency = UpdateFrequencyReadout(a.peakFreq, a.peakAmp, a.peaks);
        const int level = UpdateLevelReadout(m_buffer);
        const FrameMeasures m = FrameMeasures::Measure(m_buffer, m_fill, a.power, a.bins,
                                                       a.binWidth, a.peakFreq, a.peaks);
        m_seconds = start + m_fill / analysis::kSampleRate;
        ++m_frames;
        m_lowest = std::min(m_lowest, level);
        m_highest = std::max(m_highest, level);
        if (frequency.kind == FrequencyReadout::Fresh) {
            ++m_readouts[frequency.hz];
        }
        if (!m_summary) {
            Print(start, frequency, level, m);
        }
        const bool drawn = m_fill == analysis::kMaxSamples && m_pictures != nullptr &&
                           start >= m_choice.from && start <= m_choice.to &&
                           m_chosen++ % m_choice.every == 0;
        if (drawn && !m_pictures->Write(m_frame, m_buffer, a, frequency, level, m_error)) {
            return false;
        }
        ++m_frame;
        m_fill = 0;
        return true;
    }

    // The summary line: duration, frames, the most frequent fresh read-out,
    // the range of the level read-out.
    void PrintSummary() const {
        std::optional<double> usual;
        int most = 0;
        for (const auto& [hz, times] : m_readouts) {
            if (times > most) {
                most = times;
                usual = hz;
            }
        }
        const std::optional<double> lowest =
            m_frames > 0 ? std::optional<double>(m_lowest) : std::nullopt;
        const std::optional<double> highest =
            m_frames > 0 ? std::optional<double>(m_highest) : std::nullopt;
        // The same five values in each format, in this order.
        const char* layout =
            m_format == Format::Text
                ? "summary duration_s %.6f frames %d readout_hz %s level_db %s %s\n"
            : m_format == Format::Csv
                ? "duration_s,frames,readout_hz,level_db_min,level_db_max\n%.6f,%d,%s,%s,%s\n"
                : "{\"duration_s\": %.6f, \"frames\": %d, \"readout_hz\": %s, "
                  "\"level_db_min\": %s, \"level_db_max\": %s}\n";
        std::printf(layout, m_seconds, m_frames, Number(usual, m_format, "%.0f").c_str(),
                    Number(lowest, m_format, "%.0f").c_str(),
                    Number(highest, m_format, "%.0f").c_str());
    }

  private:
    void Print(double start, const FrequencyReadout& frequency, int level,
               const FrameMeasures& m) const {
        const analysis::BufferAnalysis& a = *m_analysis;
        const Format f = m_format;
        // The values every format writes, each as that format writes it.
        const std::string readout =
            Number(frequency.kind == FrequencyReadout::None ? std::nullopt
                                                            : std::optional<double>(frequency.hz),
                   f, "%.0f");
        const std::string hz = Number(m.frequencyHz, f, "%.3f");
        const std::string pitch = Number(m.pitchHz, f, "%.3f");
        const std::string note = Text(m.note, f);
        const std::string cents = Number(m.cents, f, "%.1f");
        const std::string peak = Number(m.peakDbfs, f, "%.2f");
        const std::string rms = Number(m.rmsDbfs, f, "%.2f");
        const bool fresh = frequency.kind == FrequencyReadout::Fresh;
        if (f == Format::Text) {
            std::printf("frame %d samples %d bins %d binwidth %.17g time %.6f\n", m_frame, m_fill,
                        a.bins, a.binWidth, start);
            for (int r = 0; r < a.peaks; ++r) {
                std::printf("peak %.17g %.17g\n", a.peakFreq[r], a.peakAmp[r]);
            }
            // Fresh: found in this buffer; stale: remembered from an earlier
            // one (the window shows it darker); none: nothing found yet.
            std::printf("readout %s Hz level %d dB %s\n", readout.c_str(), level,
                        fresh                                            ? "fresh"
                        : frequency.kind == FrequencyReadout::Remembered ? "stale"
                                                                         : "none");
            std::printf(
                "measures frequency_hz %s pitch_hz %s note %s cents %s peak_dbfs %s "
                "rms_dbfs %s\n",
                hz.c_str(), pitch.c_str(), note.c_str(), cents.c_str(), peak.c_str(), rms.c_str());
            return;
        }
        if (f == Format::Csv) {
            std::printf("%d,%.6f,%d,%d,%.17g,%d,%s,%s,%d,%s,%s,%s,%s,%s,%s\n", m_frame, start,
                        m_fill, a.bins, a.binWidth, a.peaks, readout.c_str(),
                        fresh ? "true" : "false", level, hz.c_str(), pitch.c_str(), note.c_str(),
                        cents.c_str(), peak.c_str(), rms.c_str());
            return;
        }
        std::string peaks = "[";
        for (int r = 0; r < a.peaks; ++r) {
            char row[96];
            std::snprintf(row, sizeof row, "%s{\"hz\": %.17g, \"strength\": %.17g}",
                          r == 0 ? "" : ", ", a.peakFreq[r], a.peakAmp[r]);
            peaks += row;
        }
        peaks += "]";
        std::printf(
            "{\"frame\": %d, \"time_s\": %.6f, \"samples\": %d, \"bins\": %d, "
            "\"bin_width_hz\": %.17g, \"peaks\": %s, \"readout_hz\": %s, "
            "\"readout_fresh\": %s, \"level_db\": %d, \"frequency_hz\": %s, "
            "\"pitch_hz\": %s, \"note\": %s, \"cents\": %s, \"peak_dbfs\": %s, "
            "\"rms_dbfs\": %s}\n",
            m_frame, start, m_fill, a.bins, a.binWidth, peaks.c_str(), readout.c_str(),
            fresh ? "true" : "false", level, hz.c_str(), pitch.c_str(), note.c_str(), cents.c_str(),
            peak.c_str(), rms.c_str());
    }

    std::unique_ptr<analysis::BufferAnalysis> m_analysis;
    const Format m_format;
    const bool m_summary;
    PictureWriter* const m_pictures;  // null: no pictures
    const PictureChoice m_choice;
    long long m_chosen = 0;  // buffers in the chosen span so far
    std::string m_error;
    short m_buffer[analysis::kMaxSamples] = {};
    int m_fill = 0;
    int m_frame = 0;
    // For the summary.
    double m_seconds = 0.0;
    int m_frames = 0;
    int m_lowest = std::numeric_limits<int>::max();
    int m_highest = std::numeric_limits<int>::min();
    std::map<int, int> m_readouts;  // fresh read-out (Hz) -> frames
};

// Qt's own notices (a missing runtime folder, a font substituted) are not
// the analyser's to show; its errors are.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tonescribe-analyse: Qt says: %s\n", qPrintable(message));
    }
}

// A whole decimal number from `low` to `high`, nothing after it.
std::optional<long> WholeNumber(const char* text, long low, long high) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Seconds: a finite number, 0 or more.
std::optional<double> Seconds(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < 0.0) {
        return std::nullopt;
    }
    return value;
}

// The value `word` names among `names`, or none.
template <typename T>
std::optional<T> OneOf(const std::string& word,
                       std::initializer_list<std::pair<const char*, T>> names) {
    for (const auto& [name, value] : names) {
        if (word == name) {
            return value;
        }
    }
    return std::nullopt;
}

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tonescribe-analyse: %s\n%s", problem.c_str(), kUsage);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = nullptr;
    bool optionsEnded = false;
    Format format = Format::Text;
    bool summary = false;
    bool render = false;
    PictureWriter::Options picture;
    PictureChoice choice;
    const char* pictureOption = nullptr;  // a picture option, which needs --render
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // The value of an option that takes one, as "--name value" or "--name=value".
        const auto takes = [&](const char* name) -> bool {
            const size_t n = std::strlen(name);
            return std::strncmp(arg, name, n) == 0 && (arg[n] == '\0' || arg[n] == '=');
        };
        const auto value = [&](const char* name) -> const char* {
            const size_t n = std::strlen(name);
            return arg[n] == '=' ? arg + n + 1 : (i + 1 < argc ? argv[++i] : "");
        };
        if (optionsEnded || arg[0] != '-' || arg[1] == '\0') {
            if (path != nullptr) {
                return Usage("only one FILE may be given");
            }
            path = arg;
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(arg, "--summary") == 0) {
            summary = true;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (takes("--format")) {
            const std::string v = value("--format");
            const auto chosen = OneOf<Format>(
                v, {{"text", Format::Text}, {"csv", Format::Csv}, {"json", Format::Json}});
            if (!chosen) {
                return Usage("--format takes text, csv or json, not '" + v + "'");
            }
            format = *chosen;
        } else if (takes("--render")) {
            const std::string v = value("--render");
            if (v.empty()) {
                return Usage("--render takes the folder to write the pictures into");
            }
            picture.folder = v;
            render = true;
        } else if (takes("--display")) {
            pictureOption = "--display";
            const std::string v = value("--display");
            const auto chosen = OneOf<PictureWriter::Display>(
                v, {{"oscilloscope", PictureWriter::Display::Oscilloscope},
                    {"fourier", PictureWriter::Display::Fourier}});
            if (!chosen) {
                return Usage("--display takes oscilloscope or fourier, not '" + v + "'");
            }
            picture.display = *chosen;
        } else if (takes("--size")) {
            pictureOption = "--size";
            const std::string v = value("--size");
            const size_t x = v.find('x');
            const auto w = x == std::string::npos
                               ? std::nullopt
                               : WholeNumber(v.substr(0, x).c_str(), 1, PictureWriter::kMaxWidth);
            const auto h = x == std::string::npos
                               ? std::nullopt
                               : WholeNumber(v.substr(x + 1).c_str(), 1, PictureWriter::kMaxHeight);
            if (!w || !h) {
                return Usage("--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not '" +
                             v + "'");
            }
            picture.width = static_cast<int>(*w);
            picture.height = static_cast<int>(*h);
        } else if (takes("--timebase")) {
            pictureOption = "--timebase";
            const std::string v = value("--timebase");
            const auto chosen = OneOf<int>(v, {{"2.5ms", 0}, {"250us", 1}});
            if (!chosen) {
                return Usage("--timebase takes 2.5ms or 250us, not '" + v + "'");
            }
            picture.timebase = *chosen;
        } else if (std::strcmp(arg, "--no-labels") == 0) {
            pictureOption = "--no-labels";
            picture.labels = false;
        } else if (takes("--every")) {
            pictureOption = "--every";
            const std::string v = value("--every");
            const auto n = WholeNumber(v.c_str(), 1, std::numeric_limits<int>::max());
            if (!n) {
                return Usage("--every takes a whole number of 1 or more, not '" + v + "'");
            }
            choice.every = static_cast<int>(*n);
        } else if (takes("--from") || takes("--to")) {
            const bool from = takes("--from");
            pictureOption = from ? "--from" : "--to";
            const std::string v = value(pictureOption);
            const auto seconds = Seconds(v.c_str());
            if (!seconds) {
                return Usage(std::string(pictureOption) + " takes seconds (0 or more), not '" + v +
                             "'");
            }
            (from ? choice.from : choice.to) = *seconds;
        } else {
            return Usage(std::string("unknown option '") + arg + "'");
        }
    }
    if (path == nullptr) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    if (pictureOption != nullptr && !render) {
        return Usage(std::string(pictureOption) + " chooses pictures: it needs --render DIR");
    }
    if (choice.from > choice.to) {
        return Usage("--from comes after --to: no buffer would be drawn");
    }

    // Pictures need Qt's fonts, hence an application object: on the offscreen
    // platform, so that no display is needed or touched.
    static char program[] = "tonescribe-analyse";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* qtArgv[] = {program, platformOption, offscreen, nullptr};
    int qtArgc = 3;
    std::unique_ptr<QGuiApplication> gui;
    std::unique_ptr<PictureWriter> pictures;
    if (render) {
        qInstallMessageHandler(QuietQt);
        gui = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        pictures = std::make_unique<PictureWriter>(picture);
        std::string error;
        if (!pictures->Prepare(error)) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", error.c_str());
            return 2;
        }
    }

    auto printer = std::make_unique<FramePrinter>(format, summary, pictures.get(), choice);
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
        path, [&](const short* samples, int count) { return printer->Add(samples, count); }, error,
        progress);
    if (!ok || !printer->Flush()) {
        std::fflush(stdout);
        if (!printer->Error().empty()) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", printer->Error().c_str());
        } else {
            std::fprintf(stderr, "tonescribe-analyse: %s: %s\n", path, error.c_str());
        }
        return 2;
    }
    if (summary) {
        printer->PrintSummary();
    }
    return std::fflush(stdout) == 0 ? 0 : 2;
}
