/*
 * Picks the frequency to show from a peak table and smooths the loudness of a buffer, keeping both
 * in globals between calls. The Update functions store and the Shown functions only read, so a
 * redraw can ask again without moving the level on.
 */
#include "display/oscilloscope/OscilloscopeReadout.h"

#include <algorithm>
#include <cmath>

double g_lastFrequency = 0.0;
double g_levelDb = 0.0;

namespace {
constexpr int kLevelSamples = 2048;
constexpr double kLevelWeight = 0.06;
}  // namespace

FrequencyReadout ShownFrequencyReadout(const double* peakFreq, const double* peakAmp, int peaks) {
    FrequencyReadout readout;
    if (peaks > 0) {
        double best = 0.0;
        double chosen = 0.0;
        for (int r = 0; r < peaks; ++r) {
            if (peakAmp[r] > best) {
                best = peakAmp[r];
                chosen = peakFreq[r];
            }
        }
        readout.kind = FrequencyReadout::Fresh;
        readout.hz = static_cast<int>(chosen);
        readout.chosen = chosen;
    } else if (g_lastFrequency > 0) {
        readout.kind = FrequencyReadout::Remembered;
        readout.hz = static_cast<int>(g_lastFrequency);
    }
    return readout;
}

FrequencyReadout UpdateFrequencyReadout(const double* peakFreq, const double* peakAmp, int peaks) {
    const FrequencyReadout readout = ShownFrequencyReadout(peakFreq, peakAmp, peaks);
    // A remembered value is not stored again, so g_lastFrequency holds the last peak through any
    // run of buffers without one.
    if (readout.kind == FrequencyReadout::Fresh) {
        g_lastFrequency = readout.chosen;
    }
    return readout;
}

int ShownLevelReadout() {
    return g_levelDb >= 0 ? static_cast<int>(g_levelDb) : 0;
}

int UpdateLevelReadout(const short* samples) {
    int high = 0;
    int low = 0;
    for (int i = 0; i < kLevelSamples; ++i) {
        high = std::max(high, static_cast<int>(samples[i]));
        low = std::min(low, static_cast<int>(samples[i]));
    }
    // The widest span, 65535, gives about 64.3 dB.
    const int span = std::max(high - low, 1);
    const double level = 20 * std::log10(span / 40.0);
    // Each call closes 6% of the gap: from 0 towards a steady 50 dB the level goes 3, then 5.82.
    g_levelDb = g_levelDb + kLevelWeight * (level - g_levelDb);
    return ShownLevelReadout();
}
