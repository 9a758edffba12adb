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

namespace {

// "A4 plus 3 cents", "A4 minus 12 cents", "A4 in tune".
std::string NoteInWords(const std::string& note, double cents) {
    const long c = std::lround(cents);
    if (c == 0) {
        return note + " in tune";
    }
    return note + (c > 0 ? " plus " : " minus ") + std::to_string(std::labs(c)) +
           (std::labs(c) == 1 ? " cent" : " cents");
}

std::string Hz(double hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f Hz", hz);
    return text;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f seconds", seconds);
    return text;
}

// The note of the buffer on the screen, if it has one.
const analysis::FrameMeasures* Pitched(CTonescribeDoc& doc) {
    if (!doc.HasShownBuffer()) {
        return nullptr;
    }
    const analysis::FrameMeasures& m = doc.MeasureShown();
    return m.pitchHz && m.cents && !m.note.empty() ? &m : nullptr;
}

std::string Tuner(CTonescribeDoc& doc) {
    const char* paused = doc.m_bRecording ? "" : ", paused";
    const analysis::FrameMeasures* m = Pitched(doc);
    if (m == nullptr) {
        return std::string(doc.HasShownBuffer() ? "No pitch" : "Nothing recorded yet") + paused;
    }
    const long c = std::lround(*m->cents);
    const std::string off = c == 0  ? "in tune"
                            : c > 0 ? std::to_string(c) + (c == 1 ? " cent sharp" : " cents sharp")
                                    : std::to_string(-c) + (c == -1 ? " cent flat" : " cents flat");
    return m->note + ", " + off + ", " + Hz(*m->pitchHz) + paused;
}

std::string Spectrogram(CTonescribeDoc& doc) {
    const analysis::SpectrogramHistory& history = *doc.m_pHistory;
    const double perColumn =
        analysis::SpectrogramHistory::kHop / analysis::SpectrogramHistory::kSampleRate;
    const auto held = [&](const analysis::SpectrogramHistory::Note& n) {
        return NoteInWords(analysis::NoteName(n.midi), n.cents) + " for " +
               Seconds(static_cast<double>(n.end - n.start) * perColumn);
    };
    if (const auto now = history.Holding()) {
        return "Holding " + held(*now);
    }
    if (!history.Notes().empty()) {
        const auto& last = history.Notes().back();
        return "Last held " + held(last) + ", " +
               Seconds(static_cast<double>(history.Total() - last.end) * perColumn) + " ago";
    }
    return "No note held in the last " + std::to_string(std::lround(history.Seconds())) +
           " seconds";
}

}  // namespace

const char* DisplayDescription::NameOf(int displayMode) {
    switch (displayMode) {
        case CTonescribeDoc::kFourier:
            return "Fourier transform";
        case CTonescribeDoc::kSpectrogram:
            return "Spectrogram";
        case CTonescribeDoc::kTuner:
            return "Tuner";
        default:
            return "Oscilloscope";
    }
}

std::string DisplayDescription::Describe(CTonescribeDoc& doc) {
    if (doc.m_nDisplayMode == CTonescribeDoc::kTuner) {
        return Tuner(doc);
    }
    if (doc.m_nDisplayMode == CTonescribeDoc::kSpectrogram) {
        return Spectrogram(doc);
    }
    const analysis::FrameMeasures* m = Pitched(doc);
    if (doc.m_nDisplayMode == 1) {
        std::vector<int> rows(static_cast<std::size_t>(std::max(0, doc.m_nPeaks)));
        std::iota(rows.begin(), rows.end(), 0);
        // The strongest first; among equals the lower, as the read-out picks.
        std::stable_sort(rows.begin(), rows.end(),
                         [&doc](int a, int b) { return doc.m_peakAmp[a] > doc.m_peakAmp[b]; });
        if (rows.empty()) {
            return "No peaks";
        }
        std::string text = "Strongest peaks";
        for (std::size_t i = 0; i < rows.size() && i < kPeaksSaid; ++i) {
            text += (i == 0 ? " " : ", ") +
                    IntToText(static_cast<int>(doc.m_peakFreq[rows[i]])).str() + " Hz";
        }
        if (m != nullptr) {
            text += ". Pitch " + NoteInWords(m->note, *m->cents) + ", " + Hz(*m->pitchHz);
        }
        return text;
    }
    // As the oscilloscope's read-outs show them: the remembered frequency
    // (none before one was found) and the smoothed level, never below 0.
    const std::string level =
        "level " + IntToText(std::max(0, static_cast<int>(g_levelDb))).str() + " dB";
    if (g_lastFrequency <= 0.0) {
        return "No frequency, " + level;
    }
    const std::string note =
        m != nullptr ? NoteInWords(m->note, *m->cents) + " (" + Hz(*m->pitchHz) + "), " : "";
    return "Frequency " + IntToText(static_cast<int>(g_lastFrequency)).str() + " Hz, " + note +
           level;
}

bool DisplayDescription::Due(const std::string& text, std::int64_t nowMs) {
    if (m_given && (text == m_last || nowMs - m_lastMs < kIntervalMs)) {
        return false;
    }
    m_last = text;
    m_lastMs = nowMs;
    m_given = true;
    return true;
}
