#include "view/DisplayDescription.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "display/IntToText.h"
#include "display/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"

const char* DisplayDescription::NameOf(int displayMode) {
    return displayMode == 1 ? "Fourier transform" : "Oscilloscope";
}

std::string DisplayDescription::Describe(const CTonescribeDoc& doc) {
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
        return text;
    }
    // As the oscilloscope's read-outs show them: the remembered frequency
    // (none before one was found) and the smoothed level, never below 0.
    const std::string level =
        "level " + IntToText(std::max(0, static_cast<int>(g_levelDb))).str() + " dB";
    if (g_lastFrequency <= 0.0) {
        return "No frequency, " + level;
    }
    return "Frequency " + IntToText(static_cast<int>(g_lastFrequency)).str() + " Hz, " + level;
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
