/*
 * Turns the current display into one translated sentence. Describe picks the wording by the
 * document's display mode: the tuner and the spectrogram have their own functions, while the peaks
 * and the oscilloscope text are built in place. The small helpers above it supply the shared
 * phrases, and Pitched decides whether there is a note to speak of. Describe remembers nothing
 * between calls; Due alone keeps state, which it uses to hold back repeated or too frequent texts.
 */
#include "view/DisplayDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "analysis/NoteNames.h"
#include "display/IntToText.h"
#include "display/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"
#include "platform/nls/Nls.h"

namespace {

std::string NoteOf(long midi) {
    return analysis::NoteName(midi, CTonescribeDoc::NoteNaming());
}

// "A4 plus 3 cents", "A4 minus 12 cents", "A4 in tune".
std::string NoteInWords(const std::string& note, double cents) {
    // Rounding comes before the choice of words, so the words agree with the number spoken: 0.4
    // gives "in tune", 1.4 gives "plus 1 cent" and -2.6 gives "minus 3 cents". The sign is carried
    // by the word, hence the absolute value below.
    const long c = std::lround(cents);
    if (c == 0) {
        return Nls::Fill(Nls::Text("DisplayDescription", "%1 in tune"), {note});
    }
    const std::string n = std::to_string(std::labs(c));
    if (c > 0) {
        return Nls::Fill(c == 1 ? Nls::Text("DisplayDescription", "%1 plus %2 cent")
                                : Nls::Text("DisplayDescription", "%1 plus %2 cents"),
                         {note, n});
    }
    return Nls::Fill(c == -1 ? Nls::Text("DisplayDescription", "%1 minus %2 cent")
                             : Nls::Text("DisplayDescription", "%1 minus %2 cents"),
                     {note, n});
}

std::string Hz(double hz) {
    return Nls::Number(hz, 1) + " Hz";
}

std::string Seconds(double seconds) {
    return Nls::Fill(Nls::Text("DisplayDescription", "%1 seconds"), {Nls::Number(seconds, 1)});
}

// The note of the buffer on the screen, if it has one.
const analysis::FrameMeasures* Pitched(CTonescribeDoc& doc) {
    if (!doc.HasShownBuffer()) {
        return nullptr;
    }
    const analysis::FrameMeasures& m = doc.MeasureShown();
    // All three must be present, because callers dereference the pitch and the cents without
    // checking them again. A null result therefore means either no buffer or a buffer without a
    // usable note.
    return m.pitchHz && m.cents && !m.note.empty() ? &m : nullptr;
}

std::string Tuner(CTonescribeDoc& doc) {
    // Brings its own comma, so it can be appended to any of the texts below and vanishes while
    // recording.
    const std::string paused = doc.m_bRecording ? "" : Nls::Text("DisplayDescription", ", paused");
    const analysis::FrameMeasures* m = Pitched(doc);
    if (m == nullptr) {
        return (doc.HasShownBuffer() ? Nls::Text("DisplayDescription", "No pitch")
                                     : Nls::Text("DisplayDescription", "Nothing recorded yet")) +
               paused;
    }
    const long c = std::lround(*m->cents);
    const std::string n = std::to_string(std::labs(c));
    // The singular cases must be tested before the general ones: 1 is also above 0, and -1 would
    // otherwise fall through to the plural. A value of -1.3 cents rounds to -1 and reads "1 cent
    // flat".
    const std::string off =
        c == 0    ? Nls::Text("DisplayDescription", "in tune")
        : c == 1  ? Nls::Fill(Nls::Text("DisplayDescription", "%1 cent sharp"), {n})
        : c > 0   ? Nls::Fill(Nls::Text("DisplayDescription", "%1 cents sharp"), {n})
        : c == -1 ? Nls::Fill(Nls::Text("DisplayDescription", "%1 cent flat"), {n})
                  : Nls::Fill(Nls::Text("DisplayDescription", "%1 cents flat"), {n});
    return NoteOf(m->midi) + ", " + off + ", " + Hz(*m->pitchHz) + paused;
}

std::string Spectrogram(CTonescribeDoc& doc) {
    const analysis::SpectrogramHistory& history = *doc.m_pHistory;
    // Length of one column in seconds. At least one of the two constants has to be floating point,
    // as an integer quotient would lose its fraction before reaching the double.
    const double perColumn =
        analysis::SpectrogramHistory::kHop / analysis::SpectrogramHistory::kSampleRate;
    const auto held = [&](const analysis::SpectrogramHistory::Note& n) {
        return Nls::Fill(Nls::Text("DisplayDescription", "%1 for %2"),
                         {NoteInWords(NoteOf(n.midi), n.cents),
                          Seconds(static_cast<double>(n.end - n.start) * perColumn)});
    };
    // A note still sounding takes precedence over those already finished.
    if (const auto now = history.Holding()) {
        return Nls::Fill(Nls::Text("DisplayDescription", "Holding %1"), {held(*now)});
    }
    if (!history.Notes().empty()) {
        const auto& last = history.Notes().back();
        // The age is counted in columns, from the note's end to the history's total, and not read
        // from a clock.
        return Nls::Fill(
            Nls::Text("DisplayDescription", "Last held %1, %2 ago"),
            {held(last), Seconds(static_cast<double>(history.Total() - last.end) * perColumn)});
    }
    return Nls::Fill(Nls::Text("DisplayDescription", "No note held in the last %1 seconds"),
                     {std::to_string(std::lround(history.Seconds()))});
}

}  // namespace

std::string DisplayDescription::NameOf(int displayMode) {
    switch (displayMode) {
        case CTonescribeDoc::kFourier:
            return Nls::Text("DisplayDescription", "Fourier transform");
        case CTonescribeDoc::kSpectrogram:
            return Nls::Text("DisplayDescription", "Spectrogram");
        case CTonescribeDoc::kTuner:
            return Nls::Text("DisplayDescription", "Tuner");
        default:
            return Nls::Text("DisplayDescription", "Oscilloscope");
    }
}

std::string DisplayDescription::Describe(CTonescribeDoc& doc) {
    if (doc.m_nDisplayMode == CTonescribeDoc::kTuner) {
        return Tuner(doc);
    }
    if (doc.m_nDisplayMode == CTonescribeDoc::kSpectrogram) {
        return Spectrogram(doc);
    }
    // Fetched once here because both remaining displays add the note when there is one.
    const analysis::FrameMeasures* m = Pitched(doc);
    if (doc.m_nDisplayMode == 1) {
        // Indexes are sorted instead of the peaks, which leaves the document's arrays alone and
        // keeps each amplitude with its frequency. Amplitudes 20, 50, 50 give the rows 1, 2, 0. A
        // negative count is raised to 0, since converted to size_t it would ask for a huge vector.
        std::vector<int> rows(static_cast<std::size_t>(std::max(0, doc.m_nPeaks)));
        std::iota(rows.begin(), rows.end(), 0);
        // The strongest first; among equals the lower, as the read-out picks.
        std::stable_sort(rows.begin(), rows.end(),
                         [&doc](int a, int b) { return doc.m_peakAmp[a] > doc.m_peakAmp[b]; });
        if (rows.empty()) {
            return Nls::Text("DisplayDescription", "No peaks");
        }
        std::string peaks;
        for (std::size_t i = 0; i < rows.size() && i < kPeaksSaid; ++i) {
            // The cast drops any fraction instead of rounding.
            peaks += (i == 0 ? "" : ", ") +
                     IntToText(static_cast<int>(doc.m_peakFreq[rows[i]])).str() + " Hz";
        }
        std::string text =
            Nls::Fill(Nls::Text("DisplayDescription", "Strongest peaks %1"), {peaks});
        if (m != nullptr) {
            text += Nls::Fill(Nls::Text("DisplayDescription", ". Pitch %1, %2"),
                              {NoteInWords(NoteOf(m->midi), *m->cents), Hz(*m->pitchHz)});
        }
        return text;
    }
    // As the oscilloscope's read-outs show them: the remembered frequency
    // (none before one was found) and the smoothed level, never below 0.
    const std::string level =
        Nls::Fill(Nls::Text("DisplayDescription", "level %1 dB"),
                  {IntToText(std::max(0, static_cast<int>(g_levelDb))).str()});
    if (g_lastFrequency <= 0.0) {
        return Nls::Fill(Nls::Text("DisplayDescription", "No frequency, %1"), {level});
    }
    // The note ends with its own comma and space, which is why %2 and %3 stand together in the
    // pattern. Without a note the sentence closes up to "Frequency 441 Hz, level 50 dB". The
    // remembered frequency can outlast the note, so the two are checked separately.
    const std::string note =
        m != nullptr ? NoteInWords(NoteOf(m->midi), *m->cents) + " (" + Hz(*m->pitchHz) + "), "
                     : "";
    return Nls::Fill(Nls::Text("DisplayDescription", "Frequency %1 Hz, %2%3"),
                     {IntToText(static_cast<int>(g_lastFrequency)).str(), note, level});
}

bool DisplayDescription::Due(const std::string& text, std::int64_t nowMs) {
    // The first text passes whatever it is, even an empty one. After a text given at 5000 ms, a
    // different one is refused at 5999 and passes at 6000.
    if (m_given && (text == m_last || nowMs - m_lastMs < kIntervalMs)) {
        return false;
    }
    // Reached only when the text is given. A refused text is not stored and does not restart the
    // interval, so the caller has to offer it again.
    m_last = text;
    m_lastMs = nowMs;
    m_given = true;
    return true;
}
