/*
 * Prints the analysis results to standard output as text, CSV, one JSON document or JSON lines.
 * For picks the writer and gives it the calibration; each report then goes through ValuesOf, which
 * turns measurements into strings already spelt for the format, and the writer only sets them in
 * its layout. Begin comes before the frames, and End or Abandon after them, since the JSON
 * document opens its list in one and closes it in the other. Summary and HeldNotes print output
 * complete in itself, outside that list.
 */
#include "tools/analyse/ReportWriter.h"

#include <cmath>
#include <cstdio>

#include "analysis/NoteNames.h"

namespace {

// `text` as a JSON string, quotes included: a file's name may hold quotes,
// backslashes or control characters; bytes of UTF-8 pass as they are.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Compared as unsigned: where char is signed, the bytes of a UTF-8 character are negative
        // and would pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// One record a line, each opening with a word that tells its kind, and values mostly behind their
// names. Missing values print as "-", so the number of words on a line does not change.
class TextReportWriter final : public ReportWriter {
  public:
    TextReportWriter() : ReportWriter(ReportFormat::Text) {}
    void Begin() override {}

    void Frame(const FrameReport& r) override {
        const Values v = ValuesOf(r);
        // Seventeen significant digits are enough to read back exactly the same double, so the bin
        // width and the peaks lose nothing in print.
        std::printf("frame %d samples %d bins %d binwidth %.17g time %.6f\n", r.frame, r.samples,
                    r.bins, r.binWidth, r.startS);
        for (int row = 0; row < r.peaks; ++row) {
            std::printf("peak %.17g %.17g\n", r.peakFreq[row], r.peakAmp[row]);
        }
        // Fresh: found in this buffer; stale: remembered from an earlier one
        // (the window shows it darker); none: nothing found yet.
        std::printf("readout %s Hz level %d dB %s\n", v.readout.c_str(), r.levelDb,
                    v.fresh                                            ? "fresh"
                    : r.frequency.kind == FrequencyReadout::Remembered ? "stale"
                                                                       : "none");
        std::printf(
            "measures frequency_hz %s pitch_hz %s note %s cents %s peak_dbfs %s rms_dbfs %s "
            "pitch_confidence %s rms_a_%s %s rms_c_%s %s\n",
            v.hz.c_str(), v.pitch.c_str(), v.note.c_str(), v.cents.c_str(), v.peak.c_str(),
            v.rms.c_str(), v.confidence.c_str(), LevelUnit(), v.rmsA.c_str(), LevelUnit(),
            v.rmsC.c_str());
    }

    void Summary(const SummaryReport& s) override {
        const Values v = ValuesOf(s);
        std::printf(
            "summary duration_s %.6f frames %d readout_hz %s rms_dbfs %s %s peak_dbfs %s "
            "laeq_%s %s lafmax_%s %s\n",
            s.durationS, s.frames, v.readout.c_str(), v.lowest.c_str(), v.highest.c_str(),
            v.peak.c_str(), LevelUnit(), v.laeq.c_str(), LevelUnit(), v.lafmax.c_str());
        // The held notes follow the summary line in the same form as when they are asked for
        // alone.
        HeldNotes(s.notes);
    }

    void HeldNotes(const std::vector<HeldNoteList::Note>& notes) override {
        for (const HeldNoteList::Note& n : notes) {
            const NoteValues v = ValuesOf(n);
            std::printf("note %s midi %d start_s %s length_s %s cents %s\n", v.note.c_str(), v.midi,
                        v.start.c_str(), v.length.c_str(), v.cents.c_str());
        }
    }
};

// A header line and then rows. A missing value leaves its field empty but keeps its comma, so the
// columns stay aligned.
class CsvReportWriter final : public ReportWriter {
  public:
    CsvReportWriter() : ReportWriter(ReportFormat::Csv) {}

    // The 18 names here must match the 18 fields Frame prints, in number and order; a field added
    // to one has to be added to the other.
    void Begin() override {
        std::printf(
            "frame,time_s,samples,bins,bin_width_hz,peaks,readout_hz,readout_fresh,level_db,"
            "frequency_hz,pitch_hz,note,cents,peak_dbfs,rms_dbfs,pitch_confidence,rms_a_%s,"
            "rms_c_%s\n",
            LevelUnit(), LevelUnit());
    }

    void Frame(const FrameReport& r) override {
        const Values v = ValuesOf(r);
        // `peaks` is only the count here: a list of varying length has no place in fixed columns,
        // so the peaks themselves are left to the text and JSON forms.
        std::printf("%d,%.6f,%d,%d,%.17g,%d,%s,%s,%d,%s,%s,%s,%s,%s,%s,%s,%s,%s\n", r.frame,
                    r.startS, r.samples, r.bins, r.binWidth, r.peaks, v.readout.c_str(),
                    v.fresh ? "true" : "false", r.levelDb, v.hz.c_str(), v.pitch.c_str(),
                    v.note.c_str(), v.cents.c_str(), v.peak.c_str(), v.rms.c_str(),
                    v.confidence.c_str(), v.rmsA.c_str(), v.rmsC.c_str());
    }

    // Header and row go out in one call, and the eight names must keep the order of the eight
    // values. The held notes are not part of it; HeldNotes prints them as a table of its own.
    void Summary(const SummaryReport& s) override {
        const Values v = ValuesOf(s);
        std::printf(
            "duration_s,frames,readout_hz,rms_dbfs_min,rms_dbfs_max,peak_dbfs_max,laeq_%s,"
            "lafmax_%s\n"
            "%.6f,%d,%s,%s,%s,%s,%s,%s\n",
            LevelUnit(), LevelUnit(), s.durationS, s.frames, v.readout.c_str(), v.lowest.c_str(),
            v.highest.c_str(), v.peak.c_str(), v.laeq.c_str(), v.lafmax.c_str());
    }

    void HeldNotes(const std::vector<HeldNoteList::Note>& notes) override {
        // Printed even when no note was held, so an empty result is still a table with named
        // columns.
        std::fputs("note,midi,start_s,length_s,cents\n", stdout);
        for (const HeldNoteList::Note& n : notes) {
            const NoteValues v = ValuesOf(n);
            std::printf("%s,%d,%s,%s,%s\n", v.note.c_str(), v.midi, v.start.c_str(),
                        v.length.c_str(), v.cents.c_str());
        }
    }
};

// Serves both JSON forms. As lines, each record is an object on its own and Begin, End and Abandon
// print nothing; as a document, they print what encloses the records.
class JsonReportWriter final : public ReportWriter {
  public:
    // One document: the records in a list, a line each, the commas leading
    // so that every line is complete as it is written.
    explicit JsonReportWriter(bool document)
        : ReportWriter(document ? ReportFormat::Json : ReportFormat::JsonLines),
          m_document(document) {}
    void Begin() override {
        if (m_document) {
            std::fputs("{\"frames\": [\n", stdout);
        }
    }
    void End() override {
        if (m_document) {
            std::fputs("]}\n", stdout);
        }
    }
    // Takes the place of End when the run stops early: it closes the list and adds the reason, so
    // what has been printed still parses as one document. The reason is free text and therefore
    // goes through JsonString.
    void Abandon(const std::string& reason) override {
        if (m_document) {
            std::printf("], \"error\": %s}\n", JsonString(reason).c_str());
        }
    }

    void Frame(const FrameReport& r) override {
        // The first record gets no comma and each later one starts with it, so nothing needs to be
        // known about whether another follows. For JSON lines the test stops at `m_document` and
        // the count stays at 0.
        if (m_document && m_records++ > 0) {
            std::fputc(',', stdout);
        }
        const Values v = ValuesOf(r);
        std::string peaks = "[";
        for (int row = 0; row < r.peaks; ++row) {
            // Large enough for the longest pair: a double takes at most 24 characters at this
            // precision, and the fixed text with its separator another 24.
            char text[96];
            std::snprintf(text, sizeof text, "%s{\"hz\": %.17g, \"strength\": %.17g}",
                          row == 0 ? "" : ", ", r.peakFreq[row], r.peakAmp[row]);
            peaks += text;
        }
        peaks += "]";
        // The %s fields stand without quotes in the layout because their strings come complete: a
        // bare number, null, or a note name that Text has already quoted. Quotes added here would
        // turn null into a word.
        std::printf(
            "{\"frame\": %d, \"time_s\": %.6f, \"samples\": %d, \"bins\": %d, "
            "\"bin_width_hz\": %.17g, \"peaks\": %s, \"readout_hz\": %s, "
            "\"readout_fresh\": %s, \"level_db\": %d, \"frequency_hz\": %s, "
            "\"pitch_hz\": %s, \"note\": %s, \"cents\": %s, \"peak_dbfs\": %s, "
            "\"rms_dbfs\": %s, \"pitch_confidence\": %s, \"rms_a_%s\": %s, \"rms_c_%s\": %s}\n",
            r.frame, r.startS, r.samples, r.bins, r.binWidth, peaks.c_str(), v.readout.c_str(),
            v.fresh ? "true" : "false", r.levelDb, v.hz.c_str(), v.pitch.c_str(), v.note.c_str(),
            v.cents.c_str(), v.peak.c_str(), v.rms.c_str(), v.confidence.c_str(), LevelUnit(),
            v.rmsA.c_str(), LevelUnit(), v.rmsC.c_str());
    }

    void Summary(const SummaryReport& s) override {
        const Values v = ValuesOf(s);
        std::printf(
            "{\"duration_s\": %.6f, \"frames\": %d, \"notes\": %s, \"readout_hz\": %s, "
            "\"rms_dbfs_min\": %s, \"rms_dbfs_max\": %s, \"peak_dbfs_max\": %s, "
            "\"laeq_%s\": %s, \"lafmax_%s\": %s}\n",
            s.durationS, s.frames, NoteList(s.notes).c_str(), v.readout.c_str(), v.lowest.c_str(),
            v.highest.c_str(), v.peak.c_str(), LevelUnit(), v.laeq.c_str(), LevelUnit(),
            v.lafmax.c_str());
    }

    // The document form gives one object holding the list, an empty one if there are no notes. As
    // lines, each note is its own object, and no notes means no output.
    void HeldNotes(const std::vector<HeldNoteList::Note>& notes) override {
        if (m_document) {
            std::printf("{\"notes\": %s}\n", NoteList(notes).c_str());
            return;
        }
        for (const HeldNoteList::Note& n : notes) {
            std::printf("%s\n", NoteObject(n).c_str());
        }
    }

  private:
    std::string NoteObject(const HeldNoteList::Note& n) const {
        const NoteValues v = ValuesOf(n);
        char text[160];
        std::snprintf(text, sizeof text,
                      "{\"note\": %s, \"midi\": %d, \"start_s\": %s, \"length_s\": %s, "
                      "\"cents\": %s}",
                      v.note.c_str(), v.midi, v.start.c_str(), v.length.c_str(), v.cents.c_str());
        return text;
    }
    std::string NoteList(const std::vector<HeldNoteList::Note>& notes) const {
        std::string list = "[";
        for (const HeldNoteList::Note& n : notes) {
            // A size above 1 means something already follows the opening bracket, so only then is
            // a separator due.
            list += (list.size() > 1 ? ", " : "") + NoteObject(n);
        }
        return list + "]";
    }

    const bool m_document;
    // Frames printed so far in the document form; it only decides on the leading comma.
    long m_records = 0;
};

}  // namespace

std::unique_ptr<ReportWriter> ReportWriter::For(ReportFormat format,
                                                std::optional<double> calibrationDb) {
    std::unique_ptr<ReportWriter> writer;
    switch (format) {
        case ReportFormat::Csv:
            writer = std::make_unique<CsvReportWriter>();
            break;
        case ReportFormat::Json:
            writer = std::make_unique<JsonReportWriter>(true);
            break;
        case ReportFormat::JsonLines:
            writer = std::make_unique<JsonReportWriter>(false);
            break;
        case ReportFormat::Text:
            writer = std::make_unique<TextReportWriter>();
            break;
    }
    // Set here for whichever writer was made, so the constructors need to know only their format.
    // It must be in place before the first report, as Level reads it for each value.
    writer->m_calibrationDb = calibrationDb;
    return writer;
}

// Shifts a dBFS level by the calibration: -20 with a calibration of 94 prints as 74.00, and
// without one as -20.00. A missing level goes to Number as it is, so that it gets the format's
// mark for no value and not the bare offset.
std::string ReportWriter::Level(const std::optional<double>& dbfs) const {
    if (!dbfs) {
        return Number(dbfs);
    }
    return Number(*dbfs + m_calibrationDb.value_or(0.0), "%.2f");
}

std::string ReportWriter::Number(const std::optional<double>& value, const char* layout) const {
    // A number that is not finite is no number: JSON has none, and a
    // spreadsheet or script would stop at it.
    if (!value || !std::isfinite(*value)) {
        // Text of an empty string is the format's mark for a missing value, so numbers and names
        // show their absence alike.
        return Text("");
    }
    char text[64];
    // Adding positive zero turns a negative zero into a positive one and changes no other value.
    std::snprintf(text, sizeof text, layout, *value + 0.0);  // no "-0.0"
    // Returned directly, not through Text, which would put quotes round the number in the JSON
    // forms.
    return text;
}

// Spells a name for the format; an empty one becomes null in JSON, nothing in CSV and "-" in text.
// It adds quotes but escapes nothing, so it is for plain words such as note names; free text
// belongs in JsonString.
std::string ReportWriter::Text(const std::string& value) const {
    const bool json = m_format == ReportFormat::Json || m_format == ReportFormat::JsonLines;
    if (value.empty()) {
        return json ? "null" : m_format == ReportFormat::Csv ? "" : "-";
    }
    return json ? "\"" + value + "\"" : value;
}

ReportWriter::Values ReportWriter::ValuesOf(const FrameReport& r) const {
    const analysis::FrameMeasures& m = r.measures;
    Values v;
    // A remembered frequency is still printed, and `fresh` below tells it from one found in this
    // frame. Only None counts as missing, whatever `hz` then holds.
    v.readout =
        Number(r.frequency.kind == FrequencyReadout::None ? std::nullopt
                                                          : std::optional<double>(r.frequency.hz),
               "%.0f");
    v.hz = Number(m.frequencyHz, "%.3f");
    v.pitch = Number(m.pitchHz, "%.3f");
    v.confidence = Number(m.pitchConfidence, "%.3f");
    v.note = Text(m.note);
    v.cents = Number(m.cents, "%.1f");
    v.peak = Number(m.peakDbfs, "%.2f");
    v.rms = Number(m.rmsDbfs, "%.2f");
    // Only the A- and C-weighted levels go through Level and take the calibration. The plain peak
    // and RMS stay in dBFS, as their column names say.
    v.rmsA = Level(r.rmsADbfs);
    v.rmsC = Level(r.rmsCDbfs);
    v.fresh = r.frequency.kind == FrequencyReadout::Fresh;
    return v;
}

ReportWriter::NoteValues ReportWriter::ValuesOf(const HeldNoteList::Note& n) const {
    NoteValues v;
    v.note = Text(analysis::NoteName(n.midi));
    v.midi = n.midi;
    v.start = Number(n.startS, "%.3f");
    v.length = Number(n.lengthS, "%.3f");
    // Text shows the sign both ways, +3.2 or -3.2, for a reader; CSV and JSON get 3.2, since JSON
    // does not allow a leading plus.
    v.cents = Number(n.cents, m_format == ReportFormat::Text ? "%+.1f" : "%.1f");
    return v;
}

// Fills only the fields a summary prints and leaves the rest of Values as constructed. The lowest
// and highest RMS and the peak stay in dBFS, while `laeq` and `lafmax` take the calibration, as
// the weighted levels of a frame do.
ReportWriter::Values ReportWriter::ValuesOf(const SummaryReport& s) const {
    Values v;
    v.readout = Number(s.readoutHz, "%.0f");
    v.lowest = Number(s.lowestRmsDbfs, "%.2f");
    v.highest = Number(s.highestRmsDbfs, "%.2f");
    v.peak = Number(s.highestPeakDbfs, "%.2f");
    v.laeq = Level(s.laeqDbfs);
    v.lafmax = Level(s.lafmaxDbfs);
    return v;
}
