// The tone generator's other voices as a lesson uses them: the textbook
// spectra of the band-limited waveforms (and nothing folded back from above
// the Nyquist frequency), a loop with no seam at any tenth of a hertz, the
// peak the volume sets, beats that swell at their rate, pink noise falling
// 3 dB an octave where white stays flat, and a sweep that climbs two octaves
// and comes back; and the words the command line takes for them.
#include "audio/VoiceWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "SoundMeasures.h"
#include "audio/Voice.h"

namespace {

using audio::Voice;
using audio::VoiceWriter;
using audio::Waveform;

constexpr double kRate = VoiceWriter::kRate;

std::vector<std::int16_t> Written(Voice voice, double hz, int volume = 100) {
    std::vector<std::int16_t> out(VoiceWriter::kLoopSamples);
    VoiceWriter writer;
    writer.Write(voice, hz, volume, out.data());
    return out;
}

using soundmeasures::Amplitude;

double Db(double ratio) {
    return 20 * std::log10(ratio);
}

struct Series {
    const char* name;
    Waveform waveform;
    // Partial n's level against the fundamental's, in dB; NAN: none.
    std::vector<std::pair<int, double>> partials;
};

class BandLimited : public ::testing::TestWithParam<Series> {};

// At 1000 Hz each partial falls on an exact bin of one second: its level is
// the series' (square 1/n odd, triangle 1/n^2 odd, sawtooth 1/n all), to
// 0.1 dB, and where the series has none there is nothing (-80 dB).
TEST_P(BandLimited, HasTheTextbookSpectrum) {
    const Series& series = GetParam();
    const std::vector<std::int16_t> s = Written({series.waveform, 0}, 1000);
    const double first = Amplitude(s, 1000, 0, 44100);
    for (const auto& [n, db] : series.partials) {
        const double level = Db(Amplitude(s, 1000.0 * n, 0, 44100) / first);
        if (std::isnan(db)) {
            EXPECT_LT(level, -80) << "partial " << n;
        } else {
            EXPECT_NEAR(level, db, 0.1) << "partial " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Voices, BandLimited,
    ::testing::Values(
        Series{"Square",
               Waveform::kSquare,
               {{2, NAN},
                {3, Db(1.0 / 3)},
                {4, NAN},
                {5, Db(1.0 / 5)},
                {7, Db(1.0 / 7)},
                {21, Db(1.0 / 21)}}},
        Series{"Triangle",
               Waveform::kTriangle,
               {{2, NAN}, {3, Db(1.0 / 9)}, {5, Db(1.0 / 25)}, {7, Db(1.0 / 49)}}},
        Series{"Sawtooth",
               Waveform::kSawtooth,
               {{2, Db(1.0 / 2)}, {3, Db(1.0 / 3)}, {4, Db(1.0 / 4)}, {22, Db(1.0 / 22)}}},
        Series{"Sine", Waveform::kSine, {{2, NAN}, {3, NAN}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a partial above 22050 Hz would fold back to is silent: a 5 kHz
// square's fifth (25 kHz) would land on 19.1 kHz, a 3 kHz sawtooth's
// eighth (24 kHz) on 20.1 kHz.
TEST(VoiceWriter, NothingFoldsBackFromAboveTheNyquistFrequency) {
    const struct {
        Waveform waveform;
        double hz;
        double lastHz;    // the last partial, which is there
        double foldedHz;  // where the next would fold to
    } cases[] = {{Waveform::kSquare, 5000, 15000, 19100},
                 {Waveform::kSawtooth, 3000, 21000, 20100}};
    for (const auto& c : cases) {
        const std::vector<std::int16_t> s = Written({c.waveform, 0}, c.hz);
        const double first = Amplitude(s, c.hz, 0, 44100);
        EXPECT_GT(Db(Amplitude(s, c.lastHz, 0, 44100) / first), -20) << c.hz;
        EXPECT_LT(Db(Amplitude(s, c.foldedHz, 0, 44100) / first), -80) << c.hz;
    }
    EXPECT_EQ(VoiceWriter::PartialsBelowNyquist(Waveform::kSquare, 1000), 21);
    EXPECT_EQ(VoiceWriter::PartialsBelowNyquist(Waveform::kSawtooth, 1000), 22);
    // 2205 x 10 Hz is the Nyquist frequency itself: the last odd one below.
    EXPECT_EQ(VoiceWriter::PartialsBelowNyquist(Waveform::kSquare, 10), 2203);
    EXPECT_EQ(VoiceWriter::PartialsBelowNyquist(Waveform::kSquare, 22000), 1);
    EXPECT_EQ(VoiceWriter::PartialsBelowNyquist(Waveform::kSine, 100), 1);
}

// Played round and round, the step from the loop's last sample to its first
// is no larger than any step inside it: no click, at a whole number of
// hertz or at tenths, with beats or without, and for the noise and sweep.
TEST(VoiceWriter, TheLoopHasNoSeam) {
    const struct {
        const char* name;
        Voice voice;
        double hz;
    } cases[] = {{"a typed C4", {Waveform::kSine, 0}, 261.6},
                 {"beats at a tenth", {Waveform::kSine, 0.7}, 440.3},
                 {"a low square", {Waveform::kSquare, 0}, 55.5},
                 {"a triangle with beats", {Waveform::kTriangle, 2}, 220},
                 {"a sawtooth", {Waveform::kSawtooth, 0}, 123.4},
                 {"the sweep", {Waveform::kSweep, 0}, 333.3},
                 {"pink noise", {Waveform::kPinkNoise, 0}, 440}};
    for (const auto& c : cases) {
        const std::vector<std::int16_t> s = Written(c.voice, c.hz);
        int steepest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), steepest) << c.name;
    }
}

// The peak is the volume's, as the 8-bit cosine's is (volume * 256), for
// every voice; two tones for beats share it (their sharp peaks meet only
// to within a sample or so: 3 %).
TEST(VoiceWriter, ThePeakIsTheVolumes) {
    for (int w = 0; w < audio::kWaveformCount; ++w) {
        for (const double beats : {0.0, 3.0}) {
            const std::vector<std::int16_t> s = Written({static_cast<Waveform>(w), beats}, 440, 40);
            int peak = 0;
            for (const std::int16_t v : s) {
                peak = std::max(peak, std::abs(static_cast<int>(v)));
            }
            EXPECT_NEAR(peak, 40 * 256, 40 * 256 * (beats > 0 ? 3 : 1) / 100)
                << "voice " << w << " beats " << beats;
        }
    }
    const std::vector<std::int16_t> silent = Written({Waveform::kSquare, 0}, 440, 0);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](std::int16_t v) { return v == 0; }));
}

// 440 Hz and 442 Hz together: the envelope (RMS over 10 ms) dips to
// nearly nothing twice a second, and only then.
TEST(VoiceWriter, BeatsSwellAtTheirRate) {
    const std::vector<std::int16_t> s = Written({Waveform::kSine, 2}, 440);
    const int dips = soundmeasures::EnvelopeDips(s, s.size(), 0.1, 0.3);
    EXPECT_EQ(dips, 20);  // 10 s at 2 Hz
    EXPECT_NEAR(Amplitude(s, 440, 0, 441000), Amplitude(s, 442, 0, 441000), 1.0);
}

// The noises' level per hertz, averaged over many bins of each octave band
// of one-second spans: pink falls 3 dB an octave from 100 Hz to 6.4 kHz,
// white stays flat.
TEST(VoiceWriter, PinkNoiseFallsThreeDecibelsAnOctaveWhereWhiteIsFlat) {
    const auto bandDb = [](const std::vector<std::int16_t>& s, double lowHz) {
        double power = 0;
        int n = 0;
        for (int span = 0; span < 10; ++span) {
            for (int k = 0; k < 24; ++k) {
                const double hz = std::round(lowHz * std::pow(2.0, k / 24.0));
                const double a = Amplitude(s, hz, static_cast<std::size_t>(span) * 44100, 44100);
                power += a * a;
                ++n;
            }
        }
        return 10 * std::log10(power / n);
    };
    const std::vector<std::int16_t> pink = Written({Waveform::kPinkNoise, 0}, 440);
    const std::vector<std::int16_t> white = Written({Waveform::kWhiteNoise, 0}, 440);
    for (double hz = 100; hz < 6400; hz *= 2) {
        EXPECT_NEAR(bandDb(pink, hz) - bandDb(pink, 2 * hz), 3.0, 1.0) << hz;
        EXPECT_NEAR(bandDb(white, hz) - bandDb(white, 2 * hz), 0.0, 1.0) << hz;
    }
}

// The frequency at `seconds` in, by the zero crossings of 50 ms.
double HzByCrossings(const std::vector<std::int16_t>& s, double seconds) {
    const auto from = static_cast<std::size_t>(seconds * kRate);
    int crossings = 0;
    for (std::size_t i = from + 1; i < from + 2205; ++i) {
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    }
    return crossings / 2.0 / 0.05;
}

// The sweep from 250 Hz: 250 at the start, 1000 Hz (two octaves up) at 5 s,
// back near 250 at the end.
TEST(VoiceWriter, TheSweepClimbsTwoOctavesAndComesBack) {
    const std::vector<std::int16_t> s = Written({Waveform::kSweep, 0}, 250);
    EXPECT_NEAR(HzByCrossings(s, 0.0), 250, 25);
    EXPECT_NEAR(HzByCrossings(s, 4.95), 1000, 40);
    EXPECT_NEAR(HzByCrossings(s, 9.9), 250, 25);
    EXPECT_GT(HzByCrossings(s, 2.5), 450);
    EXPECT_LT(HzByCrossings(s, 2.5), 550);  // exponentially: an octave up at half way
    // At 8 kHz it stops at 20 kHz, below the Nyquist frequency.
    EXPECT_NEAR(HzByCrossings(Written({Waveform::kSweep, 0}, 8000), 4.95), 20000, 500);
}

TEST(VoiceWords, AreTheCommandLines) {
    EXPECT_EQ(audio::WaveformOfKey("square"), Waveform::kSquare);
    EXPECT_EQ(audio::WaveformOfKey("noise"), Waveform::kWhiteNoise);
    EXPECT_EQ(audio::WaveformOfKey("pink"), Waveform::kPinkNoise);
    for (int w = 0; w < audio::kWaveformCount; ++w) {
        EXPECT_EQ(audio::WaveformOfKey(audio::WaveformKey(static_cast<Waveform>(w))),
                  static_cast<Waveform>(w));
    }
    EXPECT_EQ(audio::WaveformOfKey("Square"), std::nullopt);
    const struct {
        const char* text;
        std::optional<double> tone;
        std::optional<double> beats;
    } rows[] = {{"261.6", 261.6, std::nullopt},
                {"10", 10.0, 10.0},
                {"9.9", std::nullopt, 9.9},
                {"22000.04", 22000.0, std::nullopt},
                {"2", std::nullopt, 2.0},
                {"0", std::nullopt, 0.0},
                {"20.04", 20.0, 20.0},
                {"1e3", 1000.0, std::nullopt},
                {"-5", std::nullopt, std::nullopt},
                {"nan", std::nullopt, std::nullopt},
                {"", std::nullopt, std::nullopt},
                {"440Hz", std::nullopt, std::nullopt}};
    for (const auto& r : rows) {
        EXPECT_EQ(audio::ToneHzOfText(r.text), r.tone) << r.text;
        EXPECT_EQ(audio::BeatsHzOfText(r.text), r.beats) << r.text;
    }
}

}  // namespace
