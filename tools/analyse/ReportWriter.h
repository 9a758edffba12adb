// ReportWriter — writes tonescribe-analyse's report to standard output in one
// of its formats: a header when the format has one, a record per buffer, and
// the one-line summary of the whole file.
//
// FrameReport is what a record says about one buffer; the writer formats it
// and changes nothing. Each format writes "none" its own way: "-" in text, an
// empty field in CSV, null in JSON. Numbers never print as "-0". Every
// record ends its line, so a reader on a pipe gets it whole at once. One
// thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/FrameMeasures.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "tools/analyse/HeldNoteList.h"

// Json: one JSON document ({"frames": [...]}, or the summary object);
// JsonLines: one object per buffer and line (JSON Lines).
enum class ReportFormat { Text, Csv, Json, JsonLines };

// One buffer: where it starts, its analysis, the read-outs the window would
// show after it and the measures beside them.
struct FrameReport {
    int frame = 0;                     // index from 0
    double startS = 0.0;               // where the buffer starts, seconds
    int samples = 0;                   // samples in the buffer, at most 4096
    int bins = 0;                      // bins of its spectrum
    double binWidth = 0.0;             // Hz per bin
    const double* peakFreq = nullptr;  // the peak table, `peaks` rows, Hz rising
    const double* peakAmp = nullptr;
    int peaks = 0;
    FrequencyReadout frequency;  // the oscilloscope's frequency read-out
    int levelDb = 0;             // its level read-out
    analysis::FrameMeasures measures;
    // The buffer's RMS level through the A and C weightings, in dBFS (the
    // filters run on from the buffers before); none for silence.
    std::optional<double> rmsADbfs;
    std::optional<double> rmsCDbfs;
};

// The whole file in one line: its duration, how many buffers it had, the
// most frequent fresh frequency read-out, the range of the buffers' RMS
// levels and the highest peak, in dBFS (none when no buffer had a level:
// none at all, or only silence).
struct SummaryReport {
    double durationS = 0.0;
    int frames = 0;
    std::vector<HeldNoteList::Note> notes;  // the notes held, in order
    std::optional<double> readoutHz;
    std::optional<double> lowestRmsDbfs;
    std::optional<double> highestRmsDbfs;
    std::optional<double> highestPeakDbfs;
    // The A-weighted equivalent level of the whole file, and its highest
    // A-weighted Fast level, in dBFS.
    std::optional<double> laeqDbfs;
    std::optional<double> lafmaxDbfs;
};

class ReportWriter {
  public:
    virtual ~ReportWriter() = default;
    // The writer of `format`. With `calibrationDb` (the level in dB SPL of
    // 0 dBFS) the weighted levels are written in dB SPL, their names ending
    // in _dbspl instead of _dbfs; the other levels stay in dBFS.
    static std::unique_ptr<ReportWriter> For(ReportFormat format,
                                             std::optional<double> calibrationDb = std::nullopt);

    // Before the first record (the CSV header); nothing in other formats.
    virtual void Begin() = 0;
    virtual void Frame(const FrameReport& report) = 0;
    // After the last record (what closes the JSON document); not called
    // when the reading failed half way.
    virtual void End() {}
    // Instead of End when the reading failed after Begin, `reason` the
    // message said on stderr: the JSON document is closed over the records
    // written, with "error" naming the reason, so that what a script reads
    // is always a whole document; other formats have nothing to close.
    virtual void Abandon(const std::string& reason) { (void)reason; }
    virtual void Summary(const SummaryReport& summary) = 0;
    // The notes held instead of the buffers (--held-notes): a line each in
    // text, a row each under a header in CSV, {"notes": [...]} in JSON, an
    // object a line in JSON Lines.
    virtual void HeldNotes(const std::vector<HeldNoteList::Note>& notes) = 0;

  protected:
    explicit ReportWriter(ReportFormat format) : m_format(format) {}
    // `value` printed with `layout`, or what this format writes for none.
    std::string Number(const std::optional<double>& value, const char* layout = "%.17g") const;
    // `value`, quoted in JSON, or what this format writes for none.
    std::string Text(const std::string& value) const;
    // The values every format writes, as this format writes them: a
    // record's, or the summary's (readout, lowest and highest).
    struct Values {
        std::string readout, hz, pitch, confidence, note, cents, peak, rms, lowest,
            highest;                           // dBFS
        std::string rmsA, rmsC, laeq, lafmax;  // dBFS or, calibrated, dB SPL
        bool fresh = false;
    };
    // What the weighted levels' names end in: "dbfs", or "dbspl" calibrated.
    const char* LevelUnit() const { return m_calibrationDb ? "dbspl" : "dbfs"; }
    // One note's values as this format writes them.
    struct NoteValues {
        std::string note, start, length, cents;
        int midi = 0;
    };
    NoteValues ValuesOf(const HeldNoteList::Note& note) const;
    Values ValuesOf(const FrameReport& report) const;
    Values ValuesOf(const SummaryReport& summary) const;

  private:
    // A weighted level as written: calibrated where asked.
    std::string Level(const std::optional<double>& dbfs) const;

    ReportFormat m_format;
    std::optional<double> m_calibrationDb;
};
