/*
 * Maps waveforms to their words and back, and turns frequency texts into tenths of a hertz within
 * range, or into nothing.
 */
#include "audio/Voice.h"

#include <charconv>
#include <cmath>

namespace audio {

namespace {

// Indexed by the value of Waveform, so the order must follow the enum.
constexpr const char* kKeys[kWaveformCount] = {"sine",  "square", "triangle", "sawtooth",
                                               "noise", "pink",   "sweep"};

std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "440Hz" stops before end, and "inf" parses but is not
    // finite.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

double ToTenths(double hz) {
    return std::round(hz * 10.0) / 10.0;
}

const char* WaveformKey(Waveform waveform) {
    return kKeys[static_cast<int>(waveform)];
}

std::optional<Waveform> WaveformOfKey(const std::string& key) {
    for (int i = 0; i < kWaveformCount; ++i) {
        if (key == kKeys[i]) {
            return static_cast<Waveform>(i);
        }
    }
    return std::nullopt;
}

std::optional<double> ToneHzOfText(const std::string& text) {
    const std::optional<double> hz = NumberOf(text);
    // The rounded value is checked: 9.96 becomes 10.0 and passes, 9.94 becomes 9.9 and is refused.
    if (!hz || !(ToTenths(*hz) >= kLowestToneHz && ToTenths(*hz) <= kHighestToneHz)) {
        return std::nullopt;
    }
    return ToTenths(*hz);
}

std::optional<double> BeatsHzOfText(const std::string& text) {
    const std::optional<double> hz = NumberOf(text);
    // Zero passes and means no second tone; 0.04 rounds to it.
    if (!hz || !(ToTenths(*hz) >= 0.0 && ToTenths(*hz) <= kMostBeatsHz)) {
        return std::nullopt;
    }
    return ToTenths(*hz);
}

}  // namespace audio
