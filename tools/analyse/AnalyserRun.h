// AnalyserRun — one run of tonescribe-analyse over its file, as the options
// ask: the report per buffer or the summary, the pictures of --render, the
// plot of --plot over its span, the progress line on a terminal; and the
// exit status (0, or 2 with one line on stderr saying why: the file cannot
// be read, a picture or the plot cannot be written, the output failed).
//
// Pictures need a running QGuiApplication (fonts); the caller makes one when
// the options draw any. One thread; one run per object.
#pragma once

#include <memory>
#include <string>

#include "tools/analyse/HeldNoteList.h"
#include "tools/analyse/Options.h"

class FramePrinter;
class PictureWriter;
class PlotWriter;
class RecordingPlot;
class ReportWriter;

class AnalyserRun {
  public:
    explicit AnalyserRun(const Options& options);
    ~AnalyserRun();
    AnalyserRun(const AnalyserRun&) = delete;
    AnalyserRun& operator=(const AnalyserRun&) = delete;

    // Runs it; the exit status.
    int Run();

    // Flushes standard output: 0 when everything written reached it;
    // otherwise says so on stderr (a full disk, a closed pipe) and gives 2.
    static int Finish();

  private:
    // Opens the plot's and the pictures' folders; false, said, when one
    // cannot be.
    bool Prepare();
    // Reads the file through the printer and the plot. False when it
    // could not be read or a picture could not be written (m_error, or the
    // printer's error, says why).
    bool Read();
    // Draws and writes the plot; false, said, when it cannot be.
    bool WritePlot();
    // A progress line on a terminal, for files of more than ten seconds.
    void Progress(long long read, long long total, int rate);
    // Closes the report where it has something to close (the JSON
    // document, with the reason), says `line` on stderr after the output is
    // flushed; 2.
    int Fail(const std::string& line);

    const Options& m_options;
    std::unique_ptr<ReportWriter> m_writer;
    std::unique_ptr<PlotWriter> m_plotWriter;
    std::unique_ptr<RecordingPlot> m_plot;
    std::unique_ptr<PictureWriter> m_pictures;
    std::unique_ptr<FramePrinter> m_printer;
    std::unique_ptr<HeldNoteList> m_notes;  // with --summary or --held-notes
    long long m_plotFrom = 0;               // the plot's span in samples, [from, to)
    long long m_plotTo = 0;
    int m_rate = 44100;  // the file's own, as the reader found it
    int m_channels = 1;
    // Asked once: a call per block would overwrite errno, which tells
    // Finish why an earlier write to standard output failed.
    const bool m_terminal;
    int m_shownPercent = -1;
    std::string m_error;
};
