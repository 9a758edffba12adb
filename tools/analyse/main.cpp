// tonescribe-analyse FILE — prints the peak table Tonescribe computes for each
// 4096-sample buffer of a recording, with the application's own analysis
// library and read-outs. The start of the program only: options, Qt for the
// pictures, progress on a terminal, exit codes; the work is the library's.
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "tools/analyse/AudioFileReader.h"
#include "tools/analyse/FramePrinter.h"
#include "tools/analyse/Options.h"
#include "tools/analyse/PictureWriter.h"
#include "tools/analyse/PlotWriter.h"
#include "tools/analyse/RecordingPlot.h"
#include "tools/analyse/ReportWriter.h"

namespace {

// Qt's own notices (a missing runtime folder, a font substituted) are not
// the analyser's to show; its errors are.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tonescribe-analyse: Qt says: %s\n", qPrintable(message));
    }
}

// Everything written reached standard output: 0; otherwise says so on
// stderr (a full disk, a closed pipe) and gives 2.
int Finish() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    const int cause = errno;
    std::fprintf(stderr, "tonescribe-analyse: cannot write the output (%s)\n",
                 std::strerror(cause != 0 ? cause : EIO));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // On a pipe, each line as soon as it is complete: a reader following a
    // recording sees every frame when it is analysed, not 4 KiB later.
    struct stat out {};
    if (fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode))) {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
    }
    Options options;
    std::string problem;
    switch (options.Parse(argc, argv, problem)) {
        case Options::Outcome::Help:
            std::fputs(Options::HelpText(), stdout);
            return Finish();
        case Options::Outcome::Version:
            std::fputs(Options::VersionText().c_str(), stdout);
            return Finish();
        case Options::Outcome::Usage:
            if (!problem.empty()) {
                std::fprintf(stderr, "tonescribe-analyse: %s\n", problem.c_str());
            }
            std::fputs(Options::UsageText().c_str(), stderr);
            return 1;
        case Options::Outcome::Run:
            break;
    }
    const char* path = options.path.c_str();

    // Pictures need Qt's fonts, hence an application object: on the offscreen
    // platform, so that no display is needed or touched.
    static char program[] = "tonescribe-analyse";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* qtArgv[] = {program, platformOption, offscreen, nullptr};
    int qtArgc = 3;
    std::unique_ptr<QGuiApplication> gui;
    if (options.render || options.plot) {
        qInstallMessageHandler(QuietQt);
        gui = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    }
    std::unique_ptr<PlotWriter> plotWriter;
    std::unique_ptr<RecordingPlot> plot;
    if (options.plot) {
        plotWriter = std::make_unique<PlotWriter>(options.plotOptions);
        std::string error;
        if (!plotWriter->Prepare(error)) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", error.c_str());
            return 2;
        }
        plot = std::make_unique<RecordingPlot>(plotWriter->GetLayout().spectrogram.Width());
    }
    std::unique_ptr<PictureWriter> pictures;
    if (options.render) {
        pictures = std::make_unique<PictureWriter>(options.picture);
        std::string error;
        if (!pictures->Prepare(error)) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", error.c_str());
            return 2;
        }
    }

    const std::unique_ptr<ReportWriter> writer = ReportWriter::For(options.format);
    std::unique_ptr<FramePrinter> printer;
    if (options.Report() || options.render) {
        printer = std::make_unique<FramePrinter>(
            options.summary || !options.Report() ? nullptr : writer.get(), pictures.get(),
            options.choice);
    }
    // The plot's span in samples: from --from up to, not including, --to.
    const auto sampleAt = [](double seconds) {
        return seconds * 44100.0 >= 9e18 ? std::numeric_limits<long long>::max()
                                         : static_cast<long long>(std::ceil(seconds * 44100.0));
    };
    const long long plotFrom = sampleAt(options.choice.from);
    const long long plotTo = sampleAt(options.choice.to);
    long long position = 0;
    bool plotDone = false;  // the span is over and nothing else needs the rest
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
    AudioFileReader::Format format;
    const bool read = AudioFileReader::Read(
        path,
        [&](const short* samples, int count) {
            if (plot) {
                const long long from = std::max(position, plotFrom);
                const long long to = std::min(position + count, plotTo);
                if (from < to) {
                    plot->Add(samples + (from - position), static_cast<int>(to - from));
                }
                position += count;
                if (position >= plotTo && !printer) {
                    plotDone = true;
                    return false;
                }
            }
            return std::ferror(stdout) == 0 &&
                   (!printer || printer->Add(samples, count));  // stop on a failed output
        },
        error, progress, &format);
    const bool ok = read || plotDone;
    if (!ok || (printer && !printer->Flush())) {
        if (Finish() != 0) {
            return 2;  // the output failed first; said
        }
        if (printer && !printer->Error().empty()) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", printer->Error().c_str());
        } else {
            std::fprintf(stderr, "tonescribe-analyse: %s: %s\n", path, error.c_str());
        }
        return 2;
    }
    if (pictures && printer->Drawn() == 0) {
        Finish();
        std::fprintf(stderr,
                     "tonescribe-analyse: cannot draw pictures: no whole buffer of %s starts in "
                     "the span\n",
                     path);
        return 2;
    }
    if (plot) {
        plot->Finish();
        PlotWriter::Heading heading;
        heading.name = options.path == "-"
                           ? std::string("standard input")
                           : std::filesystem::path(options.path).filename().string();
        heading.seconds = static_cast<double>(plot->Samples()) / 44100.0;
        heading.from = plotFrom > 0 ? options.choice.from : 0.0;
        heading.rate = format.rate;
        heading.channels = format.channels;
        std::string plotError;
        if (!plotWriter->Write(*plot, heading, plotError)) {
            Finish();
            std::fprintf(stderr, "tonescribe-analyse: %s\n", plotError.c_str());
            return 2;
        }
    }
    if (options.Report()) {
        if (options.summary) {
            writer->Summary(printer->Summary());
        } else {
            writer->End();
        }
    }
    return Finish();
}
