/*
 * Maps frequencies, levels, notes and times onto the plot's pixel rows, colours and label text.
 * YOfHz and HzOfY undo each other on a logarithmic axis, and SpanOfNotes makes the range that
 * YOfMidi then divides by. Nothing is kept between calls, so the same arguments give the same
 * place or label wherever they are used.
 */
#include "tools/analyse/PlotScales.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/NoteNames.h"
#include "display/spectrogram/Viridis.h"
#include "tools/analyse/RecordingPlot.h"

// Equal ratios take equal heights: from 20 Hz to 20000 Hz over 300 rows with the bottom at 300,
// 200 Hz is a third of the way up, at 200. `hz` must be above zero; beyond the axis the result
// falls outside `area`.
double PlotScales::YOfHz(const CRect& area, double highHz, double hz) {
    const double low = RecordingPlot::kLowestHz;
    const double share = std::log(hz / low) / std::log(highHz / low);
    return area.bottom - share * area.Height();
}

double PlotScales::HzOfY(const CRect& area, double highHz, double y) {
    const double low = RecordingPlot::kLowestHz;
    const double share = (area.bottom - y) / area.Height();
    return low * std::pow(highHz / low, share);
}

double PlotScales::YOfLevel(const CRect& area, double db) {
    const double share =
        (std::clamp(db, kLevelBottomDb, kTopDb) - kLevelBottomDb) / (kTopDb - kLevelBottomDb);
    // In a strip from 0 to 62 the floor lands on 61 and the top on 1.
    return area.bottom - 1 - share * (area.Height() - 2);
}

uint32_t PlotScales::Viridis(double t) {
    return ViridisColour(t);
}

uint32_t PlotScales::ColourOfDb(double db) {
    return SpectrogramColour(db);
}

double PlotScales::HzOfMidi(double midi, double a4Hz) {
    return analysis::HzOfMidi(midi, a4Hz);
}

PlotScales::NoteSpan PlotScales::SpanOfNotes(double lowest, double highest) {
    NoteSpan span{std::min(lowest, highest) - kNoteMargin, std::max(lowest, highest) + kNoteMargin};
    // A single note at 69 gives 67.5 to 70.5, which is 9 semitones short, so each end moves 4.5:
    // 63 to 75. The span is therefore never zero for YOfMidi to divide by.
    const double missing = kLeastSemitones - (span.high - span.low);
    if (missing > 0) {
        span.low -= missing / 2;
        span.high += missing / 2;
    }
    return span;
}

double PlotScales::YOfMidi(const CRect& area, const NoteSpan& span, double midi) {
    // `span.high` falls on the centre of the top row and `span.low` on that of the bottom row,
    // hence the half and the height less one.
    return area.top + 0.5 + (span.high - midi) / (span.high - span.low) * (area.Height() - 1);
}

// "4.2 s", "3:07", "1:02:03".
std::string PlotScales::Duration(double seconds) {
    char text[32];
    if (seconds < 60) {
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    } else {
        // Rounded before it is split, so the seconds carry over: 119.7 gives 2:00, not 1:60.
        const long whole = std::lround(seconds);
        if (whole < 3600) {
            std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
        } else {
            std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                          whole % 60);
        }
    }
    return text;
}

// A step between time labels of at least `least` seconds: 1, 2 or 5 times a
// power of ten, or whole minutes past a minute.
double PlotScales::TimeStep(double least) {
    for (const double step : {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0,
                              60.0, 120.0, 300.0, 600.0, 900.0, 1800.0, 3600.0}) {
        if (step >= least) {
            return step;
        }
    }
    // Past the table, whole hours: 4000 gives 7200.
    return 3600.0 * std::ceil(least / 3600.0);
}

// "0 s", "1.5 s", "12 s"; "2:30" when the steps are minutes.
std::string PlotScales::TimeLabel(double seconds, double step) {
    char text[32];
    if (step >= 60) {
        const long whole = std::lround(seconds);
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
        return text;
    }
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    std::snprintf(text, sizeof text, "%.*f", decimals, seconds);
    std::string label = text;
    // Zeros go only after a decimal point, or "10" would become "1". "1.50" becomes "1.5"; "0.00"
    // becomes "0." and then loses its point.
    if (label.find('.') != std::string::npos) {
        label.erase(label.find_last_not_of('0') + 1);
        if (label.back() == '.') {
            label.pop_back();
        }
    }
    return label + " s";
}
