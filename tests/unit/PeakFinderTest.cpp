#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "ReferencePeakWalk.h"
#include "Signals.h"
#include "analysis/BufferAnalysis.h"

namespace {

using testsignals::Sines;
using testsignals::Tone;

constexpr double kBinWidth = 44100.0 / 4096.0;

template <typename Table>
std::vector<double> Frequencies(const Table& t) {
    return {t.peakFreq, t.peakFreq + t.peaks};
}

std::unique_ptr<analysis::BufferAnalysis> Analysed(const std::vector<short>& x) {
    auto spectrum = std::make_unique<analysis::BufferAnalysis>();
    spectrum->Compute(x.data(), static_cast<int>(x.size()));
    return spectrum;
}

// ---- Whole analysis on synthesised buffers of 4096 samples ----

TEST(PeakFinderOnSignals, SineOf1000HzLiesExactlyOnBin93) {
    auto spectrum = Analysed(Sines({{1000, 10000}}));
    EXPECT_NEAR(spectrum->slope[92], 1992927, 1.0);
    EXPECT_NEAR(spectrum->slope[93], -13897, 1.0);
    ASSERT_EQ(spectrum->peaks, 1);
    EXPECT_EQ(spectrum->peakFreq[0], 1001.2939453125);
    EXPECT_NEAR(spectrum->peakAmp[0], 3674797, 1.0);
}

TEST(PeakFinderOnSignals, Table) {
    struct Row {
        const char* name;
        std::vector<short> samples;
        std::vector<double> approxFrequencies;  // within one bin
    };
    std::vector<short> square(4096);
    for (int t = 0; t < 4096; ++t)
        square[static_cast<size_t>(t)] = (t % 100) < 50 ? 10000 : -10000;

    const Row rows[] = {
        {"sine_on_a_bin_has_no_slope_change", Sines({{100 * kBinWidth, 10000}}), {}},
        {"square_wave_hides_its_odd_harmonics", square, {441.43}},
        {"fifth_apart_both_kept", Sines({{1000, 10000}, {1500, 5000}}), {1000, 1500}},
        {"weaker_octave_dropped", Sines({{1000, 10000}, {2010, 3000}}), {1000}},
        {"stronger_octave_kept", Sines({{1000, 3000}, {2010, 10000}}), {1000, 2010}},
        {"white_noise_has_no_peak", testsignals::Noise(10000, 3), {}},
        {"silence", std::vector<short>(4096, 0), {}},
    };
    // A failed assertion ends its own row only.
    const auto check = [](const Row& row) {
        auto spectrum = Analysed(row.samples);
        ASSERT_EQ(spectrum->peaks, static_cast<int>(row.approxFrequencies.size())) << row.name;
        for (int r = 0; r < spectrum->peaks; ++r) {
            EXPECT_NEAR(spectrum->peakFreq[r], row.approxFrequencies[static_cast<size_t>(r)],
                        kBinWidth)
                << row.name << " row " << r;
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        check(row);
    }
}

TEST(PeakFinderOnSignals, WhiteNoiseStaysFarBelowTheThreshold) {
    auto spectrum = Analysed(testsignals::Noise(10000, 5));
    double strongest = 0.0;
    for (int k = 0; k + 1 < spectrum->bins; ++k) {
        strongest = std::max(strongest, spectrum->smoothed[k] + spectrum->smoothed[k + 1]);
    }
    EXPECT_LT(strongest, 30000.0);
}

// ---- Constructed slope and strength fixtures ----

// A spectrum of `bins` bins of width `binWidth` with zero slope and strength
// everywhere, into which single candidates are placed.
class PeakFinder : public ::testing::Test {
  protected:
    void Spectrum(int bins, double binWidth) {
        t = std::make_unique<Table>();
        t->bins = bins;
        t->binWidth = binWidth;
        std::fill(t->slope, t->slope + bins, 0.0);
        std::fill(t->smoothed, t->smoothed + bins, 0.0);
        t->peakFreq[analysis::kMaxPeaks] = kSentinel;
    }

    // The peak search as the application runs it, with a margin of 3 bins.
    void Find() {
        t->peaks = analysis::FindPeaks(t->slope, t->smoothed, t->bins, t->binWidth,
                                       analysis::BufferAnalysis::kMargin, t->peakFreq, t->peakAmp);
    }

    // A maximum between bins x and x + 1 with slopes s0, s1 (a fall smaller
    // than the rise puts it on bin x + 1) and a strength
    // (sum of the smoothed power of the two bins) of `strength`.
    void Candidate(int x, double s0, double s1, double strength) {
        t->slope[x] = s0;
        t->slope[x + 1] = s1;
        t->smoothed[x] = strength / 2;
        t->smoothed[x + 1] = strength / 2;
    }

    // One row more than the search may fill, to see that it fills no more.
    struct Table {
        double slope[analysis::kMaxSamples] = {};
        double smoothed[analysis::kMaxSamples] = {};
        double peakFreq[analysis::kMaxPeaks + 1] = {};
        double peakAmp[analysis::kMaxPeaks + 1] = {};
        int bins = 0;
        double binWidth = 0.0;
        int peaks = 0;
    };

    static constexpr double kSentinel = -123.0;
    std::unique_ptr<Table> t;
};

TEST_F(PeakFinder, OffsetFollowsTheRatioOfTruncatedSlopes) {
    struct Row {
        const char* name;
        double s0, s1;
        std::vector<double> frequencies;
    };
    const Row rows[] = {
        {"smaller_fall_lands_on_the_upper_bin", 3, -2, {1087.4267578125}},
        {"larger_fall_lands_half_way", 2, -3, {1082.04345703125}},
        {"three_times_the_fall_a_quarter_up", 2, -7, {100.25 * kBinWidth}},
        {"slope_below_one_truncates_to_no_peak", 0.9, -5, {}},
        {"fall_below_one_truncates_to_no_peak", 5, -0.9, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Spectrum(2048, kBinWidth);
        Candidate(100, row.s0, row.s1, 1e6);
        Find();
        EXPECT_EQ(Frequencies(*t), row.frequencies) << row.name;
    }
}

TEST_F(PeakFinder, StrengthMustExceedTheThreshold) {
    struct Row {
        const char* name;
        double strength;
        int peaks;
    };
    const Row rows[] = {
        {"exactly_threshold", 50000.0, 0},
        {"just_above", std::nextafter(50000.0, 1e9), 1},
        {"below", 49999.0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Spectrum(2048, kBinWidth);
        Candidate(100, 10, -10, row.strength);
        Find();
        EXPECT_EQ(t->peaks, row.peaks) << row.name;
    }
}

TEST_F(PeakFinder, NextPeakMustLieMoreThanOneHertzAbove) {
    // Bins of 0.125 Hz: candidates at bins 20 and 28 lie exactly 1 Hz apart.
    Spectrum(200, 0.125);
    Candidate(20, 10, -5, 1e6);
    Candidate(28, 10, -5, 2e6);
    Candidate(40, 10, -5, 3e6);
    Find();
    EXPECT_EQ(Frequencies(*t), (std::vector<double>{2.625, 5.125}));

    Spectrum(200, 0.125);
    Candidate(20, 10, -5, 1e6);
    Candidate(29, 10, -5, 2e6);
    Find();
    EXPECT_EQ(Frequencies(*t), (std::vector<double>{2.625, 3.75}));
}

TEST_F(PeakFinder, HarmonicsOfStrongerPeaksAreDropped) {
    // The first candidate sits between bins 99 and 100 and lands on bin 100.
    struct Row {
        const char* name;
        double firstStrength, secondStrength;
        int secondBin;
        double secondFall;
        int peaks;
    };
    const Row rows[] = {
        {"weaker_second_harmonic", 2e6, 1e6, 199, -5, 1},      // 200 bins
        {"stronger_second_harmonic", 1e6, 2e6, 199, -5, 2},    // kept, first row stays
        {"equally_strong_harmonic", 1e6, 1e6, 199, -5, 2},     // strictly stronger only
        {"weaker_third_harmonic", 2e6, 1e6, 299, -5, 1},       // 300 bins
        {"weaker_within_two_percent", 2e6, 1e6, 101, -20, 1},  // 101.33 bins
        {"weaker_but_no_harmonic", 2e6, 1e6, 150, -5, 2},      // 151 bins
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Spectrum(2048, kBinWidth);
        Candidate(99, 10, -5, row.firstStrength);
        Candidate(row.secondBin, 10, row.secondFall, row.secondStrength);
        Find();
        EXPECT_EQ(t->peaks, row.peaks) << row.name;
        EXPECT_EQ(t->peakFreq[0], 100 * kBinWidth) << row.name;
        EXPECT_EQ(t->peakAmp[0], row.firstStrength) << row.name;
    }
}

TEST_F(PeakFinder, SearchEndsAtTheHundredthPeak) {
    // Rising strengths, so that no candidate counts as a weaker harmonic.
    Spectrum(2048, kBinWidth);
    for (int i = 0; i < 150; ++i) {
        Candidate(6 + 3 * i, 10, -5, 1e6 + i);
    }
    Find();
    ASSERT_EQ(t->peaks, 100);
    EXPECT_EQ(t->peakFreq[99], (6 + 3 * 99 + 1) * kBinWidth);
    EXPECT_EQ(t->peakFreq[analysis::kMaxPeaks], kSentinel);
}

TEST_F(PeakFinder, MarginsBoundTheWalk) {
    // With 100 bins the walk stays within bins 3 to 97; the last pair it may
    // examine is (97, 98). A rising slope from `climbFrom` leads a walk there.
    struct Row {
        const char* name;
        int bins;
        int candidate;
        int climbFrom;
        int peaks;
    };
    const Row rows[] = {
        {"six_bins_have_no_start", 6, 3, 3, 0},
        {"below_the_lower_margin", 100, 2, 2, 0},
        {"on_the_upper_margin", 100, 97, 96, 1},
        {"past_the_upper_margin", 100, 98, 96, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Spectrum(row.bins, kBinWidth);
        std::fill(t->slope + row.climbFrom, t->slope + row.candidate, 10.0);
        Candidate(row.candidate, 10, -10, 1e6);
        Find();
        EXPECT_EQ(t->peaks, row.peaks) << row.name;
    }
}

// Only counts that are not a power of two can produce these; the result must
// be defined (this runs clean under UndefinedBehaviorSanitizer).
TEST_F(PeakFinder, SlopesBeyondTheIntegerRangeAreClamped) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double s0, s1;
        std::vector<double> frequencies;
    };
    const Row rows[] = {
        // INT_MAX and INT_MIN: q = 2147483648 / 2147483647 = 1.
        {"infinite_both_ways", inf, -inf, {100.5 * kBinWidth}},
        {"huge_both_ways", 1e300, -1e300, {100.5 * kBinWidth}},
        {"huge_rise_small_fall", 1e20, -5, {101 * kBinWidth}},
        {"nan_rise_is_zero", nan, -5, {}},
        {"nan_fall_is_zero", 5, nan, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Spectrum(2048, kBinWidth);
        Candidate(100, row.s0, row.s1, 1e6);
        Find();
        EXPECT_EQ(Frequencies(*t), row.frequencies) << row.name;
    }
}

// The library skips the walks that cannot find anything; its table must be
// the plain walk's, bit for bit, on spectra built to stress the skipping:
// sign changes in every bin, at the margins, in clusters, just under the
// threshold, beyond the integer range, and enough of them to fill the table.
TEST(PeakFinderSkipping, SameTableAsThePlainWalk) {
    struct Row {
        const char* name;
        int bins, margin;
        // slope and smoothed power of bin x, from a seeded generator
        std::function<void(std::mt19937&, int, double&, double&)> bin;
    };
    const auto coin = [](std::mt19937& g, double p) {
        return std::uniform_real_distribution<double>(0, 1)(g) < p;
    };
    const Row rows[] = {
        {"every_bin_alternates", 2048, 3,
         [](std::mt19937& g, int x, double& d, double& s) {
             d = x % 2 == 0 ? 1000.0 + g() % 100 : -1000.0 - g() % 100;
             s = 30000.0 + g() % 40000;
         }},
        {"sparse_random", 2048, 3,
         [&](std::mt19937& g, int, double& d, double& s) {
             d = coin(g, 0.5) ? 1e4 * (g() % 50) : -1e4 * (g() % 50);
             s = coin(g, 0.1) ? 1e6 : 100.0;
         }},
        {"clusters_near_the_threshold", 2048, 3,
         [&](std::mt19937& g, int x, double& d, double& s) {
             d = (x / 7) % 2 == 0 ? 5.0 : -5.0;
             s = 25000.0 + (coin(g, 0.5) ? 0.5 : -0.5);
         }},
        {"small_slopes_truncate_to_zero", 1024, 3,
         [&](std::mt19937& g, int, double& d, double& s) {
             d = std::uniform_real_distribution<double>(-1.5, 1.5)(g);
             s = 1e5;
         }},
        {"beyond_the_integer_range", 2047, 3,
         [&](std::mt19937& g, int, double& d, double& s) {
             const double big[] = {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                                   3.0,   -3.0,   0.0};
             d = big[g() % 6];
             s = 1e7;
         }},
        {"wide_margin", 2048, 40,
         [&](std::mt19937& g, int x, double& d, double& s) {
             d = x % 3 == 0 ? 50.0 : -50.0 * (g() % 3);
             s = 1e6;
         }},
        {"margin_zero_and_edges", 64, 0,
         [&](std::mt19937& g, int, double& d, double& s) {
             d = coin(g, 0.5) ? 9.0 : -9.0;
             s = 1e6;
         }},
        {"too_few_bins", 5, 3,
         [](std::mt19937&, int x, double& d, double& s) {
             d = x % 2 == 0 ? 9.0 : -9.0;
             s = 1e6;
         }},
    };
    auto slope = std::make_unique<double[]>(analysis::kMaxSamples);
    auto smoothed = std::make_unique<double[]>(analysis::kMaxSamples);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 gen(seed);
            for (int x = 0; x < analysis::kMaxSamples; ++x) {
                row.bin(gen, x, slope[x], smoothed[x]);
            }
            double wantFreq[analysis::kMaxPeaks], wantAmp[analysis::kMaxPeaks];
            double gotFreq[analysis::kMaxPeaks], gotAmp[analysis::kMaxPeaks];
            const int want = ReferencePeakWalk(slope.get(), smoothed.get(), row.bins, kBinWidth,
                                               row.margin, wantFreq, wantAmp);
            const int got = analysis::FindPeaks(slope.get(), smoothed.get(), row.bins, kBinWidth,
                                                row.margin, gotFreq, gotAmp);
            ASSERT_EQ(got, want) << "seed " << seed;
            EXPECT_EQ(std::memcmp(gotFreq, wantFreq, sizeof(double) * want), 0) << "seed " << seed;
            EXPECT_EQ(std::memcmp(gotAmp, wantAmp, sizeof(double) * want), 0) << "seed " << seed;
        }
    }
}

}  // namespace
