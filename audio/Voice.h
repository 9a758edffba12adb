// Voice — what the tone generator plays besides its specified cosine: the
// waveform (band-limited square, triangle and sawtooth, white and pink
// noise, a sweep), a second tone for beats, and the frequency to a tenth of
// a hertz. The sine with no beats at a whole number of hertz is the
// specified 8-bit cosine itself (audio/ToneGenerator.h); everything else is
// played as 16-bit samples (audio/VoiceOutput.h), which the 8-bit buffer's
// quantisation noise (-48 dB) would make rough for the noise's quiet bands,
// the partials of a square (down to -67 dB at 10 Hz) and the envelope of
// beats. Plain data and texts; any thread.
#pragma once

#include <optional>
#include <string>

namespace audio {

enum class Waveform { kSine, kSquare, kTriangle, kSawtooth, kWhiteNoise, kPinkNoise, kSweep };
inline constexpr int kWaveformCount = 7;

struct Voice {
    Waveform waveform = Waveform::kSine;
    // The second tone's distance above the first, in Hz (0: none); for the
    // periodic waveforms only: noise and the sweep have none.
    double beatsHz = 0.0;

    bool operator==(const Voice&) const = default;
    // Whether a second tone sounds with this waveform.
    bool Beats() const { return beatsHz > 0.0 && Periodic(waveform); }
    static bool Periodic(Waveform waveform) {
        return waveform != Waveform::kWhiteNoise && waveform != Waveform::kPinkNoise &&
               waveform != Waveform::kSweep;
    }
};

// The tone's frequencies are tenths of a hertz: 10 Hz to 22 kHz, beats
// from 0.1 to 20 Hz.
inline constexpr double kLowestToneHz = 10.0;
inline constexpr double kHighestToneHz = 22000.0;
inline constexpr double kMostBeatsHz = 20.0;
double ToTenths(double hz);

// "sine", "square", "triangle", "sawtooth", "noise" (white), "pink",
// "sweep": the settings' and the command line's words, and back.
const char* WaveformKey(Waveform waveform);
std::optional<Waveform> WaveformOfKey(const std::string& key);
// A frequency or beats as the command line gives it ("261.6"), in tenths,
// within its range; nothing for another text.
std::optional<double> ToneHzOfText(const std::string& text);
std::optional<double> BeatsHzOfText(const std::string& text);

}  // namespace audio
