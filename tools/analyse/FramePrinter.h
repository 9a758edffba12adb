// FramePrinter — cuts the analyser's stream of samples into capture-sized
// buffers (4096 samples; the last may be shorter) and, for each, runs the
// application's analysis and read-outs and the measures beside them, then
// hands the result to the report writer, or only remembers what the summary
// needs; with pictures, it draws the chosen buffers.
//
// The read-outs remember values from buffer to buffer, so buffers must come
// in order, and a printer serves one file. It owns its analysis (about
// 180 KiB, on the heap) and borrows the writer and the picture writer, which
// must outlive it. One thread.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analysis/BufferAnalysis.h"
#include "analysis/LevelMeter.h"
#include "analysis/NoteNames.h"
#include "analysis/PitchEstimator.h"
#include "tools/analyse/ReportWriter.h"

class PictureWriter;

// Which buffers get a picture: those that start from `from` to `to` seconds,
// and of those the first and every `every`th after it.
struct PictureChoice {
    double from = 0.0;
    double to = std::numeric_limits<double>::infinity();
    int every = 1;
};

class FramePrinter {
  public:
    // `writer` null: nothing is printed per buffer (a summary is wanted).
    // `pictures` null: no pictures.
    // Notes are named with A4 at `a4Hz`.
    FramePrinter(ReportWriter* writer, PictureWriter* pictures, const PictureChoice& choice,
                 double a4Hz = analysis::kConcertA4Hz);

    // Takes `count` more samples. False when a picture could not be written
    // (Error() says why); the caller stops then.
    bool Add(const short* samples, int count);
    // Analyses what is left as a last, shorter buffer. False as Add.
    bool Flush();
    const std::string& Error() const { return m_error; }
    // Pictures written so far.
    long long Drawn() const { return m_drawn; }

    // The whole file so far.
    SummaryReport Summary() const;

    // Forgets the file so far, as if the printer were made anew with the
    // same writer (begun again) and choice, keeping the memory of its
    // analysis and pitch estimator: the fuzz target reads thousands of
    // inputs a second through one printer. The application's read-outs keep
    // their memory, as they do in the application from one Play to the next.
    void Restart();

  private:
    std::unique_ptr<analysis::BufferAnalysis> m_analysis;
    ReportWriter* const m_writer;
    PictureWriter* const m_pictures;
    const PictureChoice m_choice;
    const double m_a4Hz;
    long long m_chosen = 0;  // buffers in the chosen span so far
    long long m_drawn = 0;
    std::string m_error;
    short m_buffer[analysis::kMaxSamples] = {};
    int m_fill = 0;
    int m_frame = 0;
    // For the summary.
    double m_seconds = 0.0;
    std::optional<double> m_lowestRms, m_highestRms, m_highestPeak;  // dBFS, of any buffer
    analysis::PitchEstimator m_pitch;
    analysis::FrameMeasures m_before;  // of the buffer before: its note is held on
    // The weighted levels, their filters running on from buffer to buffer:
    // one chain, C and then what A adds to it, for both meters (the
    // summary's Fast maximum is A's: C's needs no time weighting).
    analysis::FrequencyWeighting m_weightC{analysis::Weighting::C, analysis::kSampleRate};
    analysis::FrequencyWeighting m_weightAAfterC{analysis::Weighting::A, analysis::Weighting::C,
                                                 analysis::kSampleRate};
    analysis::LevelMeter m_levelA{analysis::Weighting::A, analysis::kSampleRate};
    analysis::LevelMeter m_levelC{analysis::Weighting::C, analysis::kSampleRate, false};
    double m_weightedC[analysis::kMaxSamples] = {};
    double m_weightedA[analysis::kMaxSamples] = {};
    std::map<int, int> m_readouts;  // fresh read-out (Hz) -> frames
};
