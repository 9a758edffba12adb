// The sound level meter's parts against what IEC 61672-1 asks of them: the
// A and C weightings at the standard's frequencies, within class 1's
// tolerances (and close to the analogue curve where it matters most); the
// filter as it runs, against its own response; Fast and Slow on a tone
// burst; Leq of a known sequence; and the maximum.
#include "analysis/LevelMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "analysis/FrequencyWeighting.h"

namespace {

using analysis::FrequencyWeighting;
using analysis::LevelMeter;
using analysis::Weighting;

constexpr double kRate = 44100;
constexpr double kNone = -std::numeric_limits<double>::infinity();

// The standard's table at its nominal frequencies (the exact ones are
// 1000 * 10^(n/10) Hz), its A and C values in dB, and class 1's limits.
struct Row {
    double nominalHz;
    double a;
    double c;
    double above;
    double below;  // the tolerance under the value (kNone: no limit)
};
const Row kTable[] = {
    {10, -70.4, -14.3, 3.5, kNone},  {12.5, -63.4, -11.2, 3.0, kNone},
    {16, -56.7, -8.5, 2.5, -4.5},    {20, -50.5, -6.2, 2.5, -2.5},
    {25, -44.7, -4.4, 2.5, -2.0},    {31.5, -39.4, -3.0, 2.0, -2.0},
    {40, -34.6, -2.0, 1.5, -1.5},    {50, -30.2, -1.3, 1.5, -1.5},
    {63, -26.2, -0.8, 1.5, -1.5},    {80, -22.5, -0.5, 1.5, -1.5},
    {100, -19.1, -0.3, 1.5, -1.5},   {125, -16.1, -0.2, 1.5, -1.5},
    {160, -13.4, -0.1, 1.5, -1.5},   {200, -10.9, 0.0, 1.5, -1.5},
    {250, -8.6, 0.0, 1.4, -1.4},     {315, -6.6, 0.0, 1.4, -1.4},
    {400, -4.8, 0.0, 1.4, -1.4},     {500, -3.2, 0.0, 1.4, -1.4},
    {630, -1.9, 0.0, 1.4, -1.4},     {800, -0.8, 0.0, 1.4, -1.4},
    {1000, 0.0, 0.0, 1.1, -1.1},     {1250, 0.6, 0.0, 1.4, -1.4},
    {1600, 1.0, -0.1, 1.6, -1.6},    {2000, 1.2, -0.2, 1.6, -1.6},
    {2500, 1.3, -0.3, 1.6, -1.6},    {3150, 1.2, -0.5, 1.6, -1.6},
    {4000, 1.0, -0.8, 1.6, -1.6},    {5000, 0.5, -1.3, 2.1, -2.1},
    {6300, -0.1, -2.0, 2.1, -2.6},   {8000, -1.1, -3.0, 2.1, -3.1},
    {10000, -2.5, -4.4, 2.6, -3.6},  {12500, -4.3, -6.2, 3.0, -6.0},
    {16000, -6.6, -8.5, 3.5, -17.0},
};

double Exact(double nominalHz) {
    return 1000 * std::pow(10.0, std::round(10 * std::log10(nominalHz / 1000)) / 10);
}

TEST(FrequencyWeighting, MeetsTheStandardsTableWithinClassOne) {
    for (const Weighting weighting : {Weighting::A, Weighting::C}) {
        const FrequencyWeighting filter(weighting, kRate);
        for (const Row& row : kTable) {
            const double hz = Exact(row.nominalHz);
            const double value = weighting == Weighting::A ? row.a : row.c;
            const double got = filter.ResponseDb(hz);
            SCOPED_TRACE(::testing::Message()
                         << (weighting == Weighting::A ? "A" : "C") << " at " << row.nominalHz
                         << " Hz: " << got << " dB, the table " << value);
            // The table's values are the analogue curve, rounded.
            EXPECT_NEAR(FrequencyWeighting::StandardDb(weighting, hz), value, 0.051);
            EXPECT_LE(got, value + row.above);
            if (row.below != kNone) {
                EXPECT_GE(got, value + row.below);
            }
            // Where speech and music have their energy, as the analogue curve.
            if (hz <= 8000) {
                EXPECT_NEAR(got, FrequencyWeighting::StandardDb(weighting, hz), 0.25);
            }
        }
    }
    const FrequencyWeighting none(Weighting::Z, kRate);
    EXPECT_NEAR(none.ResponseDb(31.5), 0, 1e-12);
    EXPECT_NEAR(none.ResponseDb(16000), 0, 1e-12);
}

// A sine's level through the running filter, once it has settled, is its
// level plus the filter's response at its frequency.
TEST(FrequencyWeighting, FiltersASineAsItsResponseSays) {
    for (const Weighting weighting : {Weighting::A, Weighting::C}) {
        for (const double hz : {50.0, 100.0, 1000.0, 4000.0, 10000.0}) {
            FrequencyWeighting filter(weighting, kRate);
            double in = 0, out = 0;
            const int settle = static_cast<int>(kRate);  // a second: the 20 Hz poles settle
            for (int i = 0; i < settle + static_cast<int>(kRate); ++i) {
                const double x = std::sin(2 * std::numbers::pi * hz * i / kRate);
                const double y = filter.Process(x);
                if (i >= settle) {
                    in += x * x;
                    out += y * y;
                }
            }
            EXPECT_NEAR(10 * std::log10(out / in), filter.ResponseDb(hz), 0.02)
                << (weighting == Weighting::A ? "A " : "C ") << hz << " Hz";
        }
    }
}

// One chain for two meters: what A adds after C, run on C's output, is A,
// to rounding, at every frequency and sample.
TEST(FrequencyWeighting, AAfterCIsA) {
    FrequencyWeighting a(Weighting::A, kRate), c(Weighting::C, kRate),
        rest(Weighting::A, Weighting::C, kRate);
    for (const Row& row : kTable) {
        const double hz = Exact(row.nominalHz);
        EXPECT_NEAR(c.ResponseDb(hz) + rest.ResponseDb(hz), a.ResponseDb(hz), 1e-9) << hz;
    }
    std::vector<std::int16_t> noise(20000);
    std::uint32_t seed = 1;
    for (std::int16_t& sample : noise) {
        seed = seed * 1664525u + 1013904223u;
        sample = static_cast<std::int16_t>(seed >> 16);
    }
    std::vector<double> direct(noise.size()), first(noise.size()), second(noise.size());
    a.Process(noise.data(), direct.data(), noise.size());
    c.Process(noise.data(), first.data(), noise.size());
    rest.Process(first.data(), second.data(), noise.size());
    for (std::size_t i = 0; i < noise.size(); i += 997) {
        EXPECT_NEAR(second[i], direct[i], 1e-6 * 32768) << i;
    }
}

// A 1 kHz tone, as 16-bit samples, `seconds` long at `peak` (0 for
// silence).
std::vector<std::int16_t> Tone(double seconds, double peak, double hz = 1000) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(peak * std::sin(2 * std::numbers::pi * hz * i / kRate)));
    }
    return samples;
}

// The level a sine of `peak` has, in dBFS.
double SineDb(double peak) {
    return 20 * std::log10(peak / 32768) - 10 * std::log10(2.0);
}

// Fast and Slow as a meter's needle: a burst rises to 2.0 dB below its
// level after one time constant (10 log10(1 - 1/e)) and settles on it; when
// it stops, the level falls by 10 log10(e) / tau dB a second.
TEST(LevelMeter, FastAndSlowRiseAndDecayAsTheirTimeConstantsSay) {
    struct Case {
        const char* name;
        double tau;
        std::optional<double> (LevelMeter::*level)() const;
    };
    const Case cases[] = {{"Fast", LevelMeter::kFastSeconds, &LevelMeter::FastDb},
                          {"Slow", LevelMeter::kSlowSeconds, &LevelMeter::SlowDb}};
    const double peak = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelMeter meter(Weighting::Z, kRate);
        const auto rise = Tone(c.tau, peak);
        meter.Process(rise.data(), rise.size());
        EXPECT_NEAR(*(meter.*c.level)(), SineDb(peak) + 10 * std::log10(1 - std::exp(-1.0)), 0.05);
        const auto settle = Tone(8 * c.tau, peak);
        meter.Process(settle.data(), settle.size());
        EXPECT_NEAR(*(meter.*c.level)(), SineDb(peak), 0.05);

        const double before = *(meter.*c.level)();
        const auto silence = Tone(c.tau, 0);
        meter.Process(silence.data(), silence.size());
        EXPECT_NEAR(before - *(meter.*c.level)(), 10 * std::log10(std::exp(1.0)), 0.05)
            << "one time constant of silence";
    }
}

// Leq is the mean square: a second at one level and a second 10 dB lower
// give 10 log10((1 + 0.1) / 2) dB under the first; the maximum is the
// loudest Fast level reached; a reset forgets them.
TEST(LevelMeter, TheEquivalentLevelAndTheMaximumAreTheSequences) {
    LevelMeter meter(Weighting::A, kRate);
    EXPECT_FALSE(meter.EquivalentDb().has_value()) << "nothing measured yet";
    EXPECT_FALSE(meter.FastDb().has_value());
    const double loud = 8000, soft = loud / std::sqrt(10.0);
    const auto first = Tone(1, loud), second = Tone(1, soft);
    meter.Process(first.data(), first.size());
    EXPECT_NEAR(*meter.LastBlockDb(), SineDb(loud), 0.05) << "A passes 1 kHz unchanged";
    meter.Process(second.data(), second.size());
    EXPECT_NEAR(*meter.LastBlockDb(), SineDb(soft), 0.05);
    EXPECT_NEAR(*meter.EquivalentDb(), SineDb(loud) + 10 * std::log10(1.1 / 2), 0.05);
    EXPECT_NEAR(*meter.MaximumFastDb(), SineDb(loud), 0.05);

    // 100 Hz at the same peak reads 19.1 dB lower through A, as its table says.
    LevelMeter low(Weighting::A, kRate);
    const auto hum = Tone(1, loud, 100);
    low.Process(hum.data(), hum.size());  // the filter settles
    low.Process(hum.data(), hum.size());
    EXPECT_NEAR(*low.LastBlockDb(), SineDb(loud) - 19.1, 0.1);

    meter.Reset();
    EXPECT_FALSE(meter.EquivalentDb().has_value());
    EXPECT_FALSE(meter.MaximumFastDb().has_value());
    const auto silence = Tone(0.5, 0);
    meter.Process(silence.data(), silence.size());
    EXPECT_FALSE(meter.LastBlockDb().has_value()) << "silence has no level";
}

}  // namespace
