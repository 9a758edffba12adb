// LevelChoice — how the level display measures and what it is relative to:
// the frequency weighting (A by default, C, or Z: none), the time
// weighting (Fast, 125 ms, by default; Slow, 1 s), and the calibration of
// the input being recorded, where the user made one.
//
// Uncalibrated, levels are dBFS of the weighted signal (20 log10(rms /
// 32768)); calibrated, dB SPL = dBFS + offsetDb, the offset measured when the
// user typed the level of a known sound. A calibration belongs to one input
// (`input`, as the settings name it: "playback", "microphone" or the
// server's source name); `inputName` is what the user reads for it. Plain
// data; any thread.
#pragma once

#include <optional>
#include <string>

#include "analysis/FrequencyWeighting.h"

namespace display {

struct LevelChoice {
    analysis::Weighting weighting = analysis::Weighting::A;
    bool slow = false;
    std::optional<double> offsetDb;  // calibrated: dB SPL - dBFS
    std::string input;               // the input the offset was measured on
    std::string inputName;           // that input as the user reads it

    // dBFS as shown: dB SPL where calibrated.
    double Shown(double dbfs) const { return dbfs + offsetDb.value_or(0.0); }
};

// "A", "C", "Z", as the settings and the command line write a weighting,
// and back (nothing for another text).
const char* WeightingKey(analysis::Weighting weighting);
std::optional<analysis::Weighting> WeightingOfKey(const std::string& key);

}  // namespace display
