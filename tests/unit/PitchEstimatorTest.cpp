// The analysis library's pitch estimator, called directly: the pitch of tones
// with and without their fundamental, of silence, noise, a constant and
// buffers too short to hold one, of a buffer across two notes, and of notes
// under a vibrato.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/PitchEstimator.h"

namespace {

constexpr double kRate = 44100.0;

// `count` samples of harmonics `first`..`last` of `hz`, each at 1/k of the
// first's amplitude, the whole at `peak` of full scale.
std::vector<short> Harmonics(double hz, int first, int last, int count, double peak = 0.5) {
    std::vector<double> wave(static_cast<std::size_t>(count));
    double largest = 0.0;
    for (int t = 0; t < count; ++t) {
        double v = 0.0;
        for (int k = first; k <= last; ++k) {
            v += std::sin(2 * M_PI * k * hz * t / kRate + 0.3 * k) / k;
        }
        wave[static_cast<std::size_t>(t)] = v;
        largest = std::max(largest, std::abs(v));
    }
    std::vector<short> out(wave.size());
    for (std::size_t t = 0; t < wave.size(); ++t) {
        out[t] = static_cast<short>(std::lround(wave[t] / largest * peak * 32767));
    }
    return out;
}

TEST(PitchEstimator, HearsThePitchOfTonesWithAndWithoutTheirFundamental) {
    struct Row {
        const char* name;
        double hz;
        int first, last;  // harmonics present
        double peak;
    };
    const Row rows[] = {
        {"sine_a3", 220.0, 1, 1, 0.5},
        {"rich_c2", 65.406, 1, 8, 0.5},
        {"missing_fundamental", 150.0, 2, 6, 0.5},
        {"quiet_violin_g3", 196.0, 1, 6, 0.001},  // -60 dBFS
        {"high_e6", 1318.5, 1, 3, 0.5},
    };
    analysis::PitchEstimator estimator;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<short> samples = Harmonics(row.hz, row.first, row.last, 4096, row.peak);
        const analysis::PitchEstimator::Pitch pitch = estimator.Estimate(samples.data(), 4096);
        ASSERT_TRUE(pitch.hz.has_value());
        // Within five cents: the right note and octave.
        EXPECT_NEAR(1200 * std::log2(*pitch.hz / row.hz), 0.0, 5.0) << *pitch.hz;
        ASSERT_TRUE(pitch.confidence.has_value());
        EXPECT_GT(*pitch.confidence, 0.8);
    }
}

TEST(PitchEstimator, SilenceNoiseAndShortBuffersHaveNoPitch) {
    analysis::PitchEstimator estimator;
    const std::vector<short> silence(4096, 0);
    const analysis::PitchEstimator::Pitch quiet = estimator.Estimate(silence.data(), 4096);
    EXPECT_FALSE(quiet.hz.has_value());
    EXPECT_FALSE(quiet.confidence.has_value()) << "silence is not even unvoiced";

    std::vector<short> noise(4096);
    std::uint32_t state = 99;
    for (short& v : noise) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<short>(static_cast<int>(state >> 16) % 8000 - 4000);
    }
    const analysis::PitchEstimator::Pitch hiss = estimator.Estimate(noise.data(), 4096);
    EXPECT_FALSE(hiss.hz.has_value());
    ASSERT_TRUE(hiss.confidence.has_value());
    EXPECT_LT(*hiss.confidence, 0.7);

    const std::vector<short> tone = Harmonics(440.0, 1, 3, 255);
    EXPECT_FALSE(estimator.Estimate(tone.data(), 255).hz.has_value()) << "below 256 samples";
}

// A constant (a microphone's offset, an 8-bit file of zeros: full-scale DC)
// repeats at every lag, and the transform's rounding used to make one of
// them look like a period: a pitch of 5 kHz, confidence 1. It has no pitch,
// as silence has none; nor has a constant with less than a step of wobble.
// A tone over an offset keeps its pitch.
TEST(PitchEstimator, AConstantHasNoPitch) {
    struct Row {
        const char* name;
        short level;
        int wobble;  // every other sample this much higher
        bool pitched;
    };
    const Row rows[] = {
        {"full_scale_below", -32768, 0, false},
        {"full_scale_above", 32767, 0, false},
        {"small_offset", 3, 0, false},
        {"offset_with_a_step_of_wobble_at_nyquist", -20000, 1, false},
        {"offset_under_a_tone", 9000, 0, true},
    };
    analysis::PitchEstimator estimator;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<short> samples(4096, row.level);
        if (row.pitched) {
            const std::vector<short> tone = Harmonics(440.0, 1, 3, 4096, 0.2);
            for (std::size_t t = 0; t < samples.size(); ++t) {
                samples[t] = static_cast<short>(samples[t] + tone[t]);
            }
        }
        for (std::size_t t = 1; t < samples.size(); t += 2) {
            samples[t] = static_cast<short>(samples[t] + row.wobble);
        }
        const analysis::PitchEstimator::Pitch pitch = estimator.Estimate(samples.data(), 4096);
        if (row.pitched) {
            ASSERT_TRUE(pitch.hz.has_value());
            EXPECT_NEAR(*pitch.hz, 440.0, 0.5);
        } else {
            EXPECT_FALSE(pitch.hz.has_value());
            EXPECT_FALSE(pitch.confidence.has_value()) << "as silent as silence";
        }
    }
}

// A buffer that straddles two notes (a melody's change of note) repeats,
// as a whole, only at a period common to both: two notes a third apart make
// a C two octaves below them, which the plot drew as a dive. Its pitch is
// one of the two notes, or none; never a third.
TEST(PitchEstimator, ABufferAcrossTwoNotesHasOneOfThemOrNone) {
    struct Row {
        const char* name;
        int from, to;  // MIDI numbers
    };
    const Row rows[] = {
        {"major_third_up", 60, 64}, {"major_third_down", 64, 60}, {"fourth_down", 67, 62},
        {"fifth_up", 57, 64},       {"tone_up", 60, 62},          {"semitone_down", 65, 64},
        {"sixth_up", 60, 69},       {"octave_up", 60, 72},        {"minor_third_low", 45, 48},
    };
    // A bowed string's series (1/k, eight harmonics).
    const auto series = [](double phase) {
        double v = 0.0;
        for (int k = 1; k <= 8; ++k) {
            v += std::sin(k * phase) / k;
        }
        return v;
    };
    const auto hz = [](int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); };
    analysis::PitchEstimator estimator;
    for (const Row& row : rows) {
        // At 1024, 2048 and 3072 the note changes, its phase running on, as
        // a legato melody's does; at -1 the first fades out over the buffer
        // while the second fades in (the first's release under the second's
        // start: both sound at once).
        for (const int change : {1024, 2048, 3072, -1}) {
            SCOPED_TRACE(std::string(row.name) + " at sample " + std::to_string(change));
            std::vector<short> samples(4096);
            double phase = 0.0, other = 0.0;
            for (int t = 0; t < 4096; ++t) {
                double v = 0.0;
                if (change < 0) {
                    phase += 2 * M_PI * hz(row.from) / kRate;
                    other += 2 * M_PI * hz(row.to) / kRate;
                    const double in = t / 4096.0;
                    v = (1 - in) * series(phase) + in * series(other);
                } else {
                    phase += 2 * M_PI * hz(t < change ? row.from : row.to) / kRate;
                    v = series(phase);
                }
                samples[static_cast<std::size_t>(t)] = static_cast<short>(std::lround(6000 * v));
            }
            const analysis::PitchEstimator::Pitch pitch = estimator.Estimate(samples.data(), 4096);
            if (pitch.hz) {
                const double midi = 69 + 12 * std::log2(*pitch.hz / 440.0);
                EXPECT_TRUE(std::abs(midi - row.from) < 0.5 || std::abs(midi - row.to) < 0.5)
                    << "a third pitch: " << *pitch.hz << " Hz";
            }
        }
    }
}

}  // namespace

namespace {

// A played or sung note's vibrato (up to +-50 cents at 4 to 7 Hz) bends the
// pitch across a 93 ms buffer by up to a semitone, and its partials smear
// further the higher they are. Over the registers and the spectra of the
// instruments a class hears, every buffer of such a note has a pitch, the
// note's own (the nearest note to it is the one played); and a buffer that
// repeats with confidence 0.9 or more is never left without a pitch.
TEST(PitchEstimator, AVibratoNoteHasItsNoteOnEveryBuffer) {
    struct Spectrum {
        const char* name;
        double (*amplitude)(int k, double hz);  // of harmonic k of a note at hz
    };
    const Spectrum spectra[] = {
        {"flute", [](int k, double) { return k <= 4 ? 1.0 / (k * k) : 0.0; }},
        {"clarinet", [](int k, double) { return (k % 2 != 0 ? 1.0 : 0.03) / k; }},
        {"bowed_string", [](int k, double) { return 1.0 / k; }},
        {"brass", [](int k, double) { return k <= 12 ? k / (1.0 + 0.1 * k * k * k) : 0.0; }},
        {"voice_ah",  // a formant at 700 Hz and one at 1200 Hz over a 1/k source
         [](int k, double hz) {
             const double f = k * hz;
             const auto peak = [f](double at, double width) {
                 return 1.0 / (1.0 + std::pow((f - at) / width, 2));
             };
             return (0.1 + peak(700, 130) + 0.5 * peak(1200, 150)) / k;
         }},
    };
    struct Vibrato {
        const char* name;
        double cents, hz;
    };
    const Vibrato vibratos[] = {
        {"slight", 10, 5},
        {"singer_slow", 50, 4},
        {"singer", 50, 5.5},
        {"violinist_quick", 50, 7},
    };
    analysis::PitchEstimator estimator;
    for (const Spectrum& spectrum : spectra) {
        for (const int note : {40, 48, 55, 62, 69, 76, 84}) {
            const double hz = 440.0 * std::exp2((note - 69) / 12.0);
            for (const Vibrato& vibrato : vibratos) {
                SCOPED_TRACE(std::string(spectrum.name) + " note " + std::to_string(note) + " " +
                             vibrato.name);
                std::vector<double> amplitude;
                for (int k = 1; k * hz < 16000 && k <= 40; ++k) {
                    amplitude.push_back(spectrum.amplitude(k, hz));
                }
                constexpr int kBuffers = 16;
                std::vector<double> wave(kBuffers * 4096);
                double phase = 0.3, largest = 0.0;
                for (std::size_t t = 0; t < wave.size(); ++t) {
                    const double s = static_cast<double>(t) / kRate;
                    phase += 2 * M_PI * hz *
                             std::exp2(vibrato.cents / 1200 * std::sin(2 * M_PI * vibrato.hz * s)) /
                             kRate;
                    double v = 0.0;
                    for (std::size_t k = 0; k < amplitude.size(); ++k) {
                        v += amplitude[k] * std::sin(static_cast<double>(k + 1) * phase + 0.7 * k);
                    }
                    wave[t] = v;
                    largest = std::max(largest, std::abs(v));
                }
                std::vector<short> samples(wave.size());
                for (std::size_t t = 0; t < wave.size(); ++t) {
                    samples[t] = static_cast<short>(std::lround(wave[t] / largest * 12000));
                }
                std::ostringstream misses;
                for (int b = 0; b < kBuffers; ++b) {
                    const analysis::PitchEstimator::Pitch pitch =
                        estimator.Estimate(samples.data() + b * 4096, 4096);
                    const double midi = pitch.hz ? 69 + 12 * std::log2(*pitch.hz / 440.0) : 0.0;
                    if (!pitch.hz || std::abs(midi - note) >= 0.5) {
                        misses << " " << b << ":" << pitch.hz.value_or(0.0) << "Hz@"
                               << pitch.confidence.value_or(-1);
                    }
                }
                EXPECT_EQ(misses.str(), "");
            }
        }
    }
}

}  // namespace
