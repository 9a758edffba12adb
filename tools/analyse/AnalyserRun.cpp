/*
 * Carries one run from options to exit status. Prepare builds only the objects the options call
 * for, and from then on whether a pointer is set decides what Read and Run do with it. Read pushes
 * each block of samples through the plot, the held notes and the printer in a single pass, after
 * which Run writes the plot and closes the report. A failure in Prepare prints its own line, while
 * later ones go through Fail, which flushes the output before it speaks.
 */
#include "tools/analyse/AnalyserRun.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "audio/file/AudioFileReader.h"
#include "platform/base/Files.h"
#include "platform/nls/Nls.h"
#include "tools/analyse/FramePrinter.h"
#include "tools/analyse/PictureWriter.h"
#include "tools/analyse/PlotWriter.h"
#include "tools/analyse/RecordingPlot.h"
#include "tools/analyse/ReportWriter.h"

namespace {
// The first sample at or after `seconds`, at 44100 Hz; the largest count
// for a time past any file.
long long SampleAt(double seconds) {
    // Casting a double beyond the range of long long is undefined, so huge and infinite times are
    // caught first. Otherwise it rounds up: 0.5 s gives 22050, and 0.00001 s (0.441 of a sample)
    // gives 1.
    return seconds * 44100.0 >= 9e18 ? std::numeric_limits<long long>::max()
                                     : static_cast<long long>(std::ceil(seconds * 44100.0));
}
}  // namespace

// Only a reference to the options is kept, so the caller's object must outlive the run.
AnalyserRun::AnalyserRun(const Options& options)
    : m_options(options),
      m_writer(ReportWriter::For(options.format, options.calibrationDb)),
      m_terminal(Files::StandardErrorIsTerminal()) {}

// Defined here because the header only forward-declares most of the owned types, and unique_ptr
// needs them complete to delete them.
AnalyserRun::~AnalyserRun() = default;

int AnalyserRun::Finish() {
    // ferror also catches a write that failed earlier, even when this last flush succeeds.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    // Saved at once, since the translation and printing below may change errno.
    const int cause = errno;
    std::fprintf(stderr, "tonescribe-analyse: %s\n",
                 Nls::Fill(Nls::Text("AnalyserRun", "cannot write the output (%1)"),
                           {std::strerror(cause != 0 ? cause : EIO)})
                     .c_str());
    return 2;
}

int AnalyserRun::Fail(const std::string& line) {
    // These are the conditions under which Prepare gave the printer the writer, whose constructor
    // began a report; in other modes no report is open yet.
    if (m_printer && m_options.Report() && !m_options.summary && !m_options.heldNotes) {
        m_writer->Abandon(line);
    }
    if (Finish() != 0) {
        return 2;  // the output failed first; said
    }
    std::fprintf(stderr, "tonescribe-analyse: %s\n", line.c_str());
    return 2;
}

bool AnalyserRun::Prepare() {
    std::string error;
    if (m_options.plot) {
        m_plotWriter = std::make_unique<PlotWriter>(m_options.plotOptions);
        if (!m_plotWriter->Prepare(error)) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", error.c_str());
            return false;
        }
        // The plot takes its width from the writer's layout, so the writer has to be prepared
        // first.
        m_plot = std::make_unique<RecordingPlot>(m_plotWriter->GetLayout().spectrogram.Width());
        m_plot->TuneTo(m_options.a4Hz);
        m_plotFrom = SampleAt(m_options.choice.from);
        m_plotTo = SampleAt(m_options.choice.to);
    }
    if (m_options.render) {
        m_pictures = std::make_unique<PictureWriter>(m_options.picture);
        if (!m_pictures->Prepare(error)) {
            std::fprintf(stderr, "tonescribe-analyse: %s\n", error.c_str());
            return false;
        }
    }
    // The buffers' analysis, for their records, the summary or the pictures;
    // the notes held alone need none of it.
    const bool buffers = m_options.Report() && !m_options.heldNotes;
    // The printer is handed m_pictures as it stands, so the pictures must be made before it. With
    // pictures but no report per buffer it gets a null writer and only analyses and draws.
    if (buffers || m_options.render) {
        m_printer =
            std::make_unique<FramePrinter>(m_options.summary || !buffers ? nullptr : m_writer.get(),
                                           m_pictures.get(), m_options.choice, m_options.a4Hz);
    }
    if (m_options.Report() && (m_options.summary || m_options.heldNotes)) {
        m_notes = std::make_unique<HeldNoteList>(m_options.a4Hz);
    }
    return true;
}

// Returning early for short totals also keeps a total of 0 away from the division below.
void AnalyserRun::Progress(long long read, long long total, int rate) {
    if (!m_terminal || total <= 10LL * rate) {
        return;
    }
    const int percent = static_cast<int>(100 * read / total);
    // Blocks come far more often than the percentage moves, so the line is redrawn only on a
    // change. The start value of -1 lets 0 % be shown too.
    if (percent != m_shownPercent) {
        m_shownPercent = percent;
        std::fprintf(stderr, "\rtonescribe-analyse: %s: %d %%", m_options.path.c_str(), percent);
        if (read >= total) {
            std::fputc('\n', stderr);
        }
    }
}

bool AnalyserRun::Read() {
    long long position = 0;
    bool plotDone = false;  // the span is over and nothing else needs the rest
    AudioFileReader::Format format;
    const bool read = AudioFileReader::Read(
        m_options.path,
        [&](const short* samples, int count) {
            if (m_plot) {
                // Clips the block to the plot's span. With a block of 4096 at position 4096 and a
                // span of [5000, 6000), 1000 samples are added, starting 904 into the block.
                const long long from = std::max(position, m_plotFrom);
                const long long to = std::min(position + count, m_plotTo);
                if (from < to) {
                    m_plot->Add(samples + (from - position), static_cast<int>(to - from));
                }
                position += count;
                // Reading may end early only when the plot is the sole consumer, as the printer
                // and the notes need the whole file.
                if (position >= m_plotTo && !m_printer && !m_notes) {
                    plotDone = true;
                    return false;
                }
            }
            if (m_notes) {
                m_notes->Add(samples, count);
            }
            // Stop on a failed output.
            return std::ferror(stdout) == 0 && (!m_printer || m_printer->Add(samples, count));
        },
        m_error, [this](long long r, long long total, int rate) { Progress(r, total, rate); },
        &format);
    m_rate = format.rate;
    m_channels = format.channels;
    // plotDone makes the deliberate early stop count as success. The last partial buffer is
    // flushed only after a good read.
    return (read || plotDone) && (!m_printer || m_printer->Flush());
}

bool AnalyserRun::WritePlot() {
    m_plot->Finish();
    PlotWriter::Heading heading;
    heading.name = m_options.path == "-"
                       ? std::string("standard input")
                       : std::filesystem::path(m_options.path).filename().string();
    heading.seconds = static_cast<double>(m_plot->Samples()) / 44100.0;
    // A start at or before the first sample is headed as 0: from = -1 gives sample -44100, hence
    // 0.0.
    heading.from = m_plotFrom > 0 ? m_options.choice.from : 0.0;
    heading.rate = m_rate;
    heading.channels = m_channels;
    return m_plotWriter->Write(*m_plot, heading, m_error);
}

int AnalyserRun::Run() {
    if (!Prepare()) {
        return 2;
    }
    if (!Read()) {
        // A picture's failure stops the reading through the sink, so the printer's own reason is
        // preferred to the reader's. If standard output was what failed, Fail reports that and
        // drops this line.
        return Fail(m_printer && !m_printer->Error().empty() ? m_printer->Error()
                                                             : m_options.path + ": " + m_error);
    }
    // Only full buffers of 4096 samples are drawn, so a shorter file always ends here when
    // pictures are asked for.
    if (m_pictures && m_printer->Drawn() == 0) {
        return Fail(
            Nls::Fill(Nls::Text("AnalyserRun",
                                "cannot draw pictures: no whole buffer of %1 starts in the span"),
                      {m_options.path}));
    }
    if (m_plot && !WritePlot()) {
        return Fail(m_error);
    }
    if (m_notes) {
        m_notes->Finish();
    }
    if (m_options.Report()) {
        if (m_options.summary) {
            // The printer knows nothing of held notes, so they are added from m_notes, which was
            // finished just above.
            SummaryReport summary = m_printer->Summary();
            summary.notes = m_notes->Notes();
            m_writer->Summary(summary);
        } else if (m_options.heldNotes) {
            m_writer->HeldNotes(m_notes->Notes());
        } else {
            m_writer->End();
        }
    }
    // Buffered output may fail only when flushed, so the status is settled last.
    return Finish();
}
