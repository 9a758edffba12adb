/*
 * Checks the transform behind BufferAnalysis::Compute in three ways: against spectra that can be
 * worked out by hand, against a direct sum in long double, and bit for bit against the plain loop
 * in ReferenceTransform. Samples go in as 16-bit values with a count; the tests then read the bin
 * count, the bin width, the real and imaginary parts and the power straight from the object. That
 * object carries its bit-reversal table and work arrays from one call to the next, so several
 * tests depend on the order of their Compute calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "ReferenceTransform.h"
#include "Signals.h"
#include "analysis/BufferAnalysis.h"

namespace {

using testsignals::Repeat;

// A new object for each use, since Compute leaves its table and arrays behind and a shared one
// would carry them into the next test.
std::unique_ptr<analysis::BufferAnalysis> NewSpectrum() {
    return std::make_unique<analysis::BufferAnalysis>();
}

// Moves bit b to bit 11 - b, a separate way to reach the table for 4096 = 2^12 entries: 1 becomes
// 2048 and 3 becomes 3072.
int Reverse12(int i) {
    int r = 0;
    for (int b = 0; b < 12; ++b) {
        r |= ((i >> b) & 1) << (11 - b);
    }
    return r;
}

// Largest power among the kept bins other than `except`.
double LargestOtherBin(const analysis::BufferAnalysis& s, int except) {
    // Stays 0.0 when there is no other bin. An `except` of -1 matches no index, so all kept bins
    // are then searched.
    double largest = 0.0;
    for (int k = 0; k < s.bins; ++k) {
        if (k != except) {
            largest = std::max(largest, s.power[k]);
        }
    }
    return largest;
}

TEST(FourierTransform, FullBufferHas2048BinsOfExactWidth) {
    auto spectrum = NewSpectrum();
    const auto x = Repeat({0}, 4096);
    spectrum->Compute(x.data(), 4096);
    EXPECT_EQ(spectrum->bins, 2048);
    // 44100 / 4096 is exact in binary, so plain equality holds.
    EXPECT_EQ(spectrum->binWidth, 10.7666015625);
}

TEST(FourierTransform, ConstantSignalLiesInBinZeroOnly) {
    auto spectrum = NewSpectrum();
    const auto x = Repeat({1000});
    spectrum->Compute(x.data(), 4096);
    // The sum is 4096 * 1000 = 4096000; its square times the power scale of 1e-8 is 167772.16.
    EXPECT_DOUBLE_EQ(spectrum->power[0], 167772.16);
    EXPECT_EQ(LargestOtherBin(*spectrum, 0), 0.0);
}

TEST(FourierTransform, QuarterRateSignalLiesInBin1024) {
    auto spectrum = NewSpectrum();
    const auto x = Repeat({10000, 0, -10000, 0});
    spectrum->Compute(x.data(), 4096);
    // At this bin the cosine runs 1, 0, -1, 0 in step with the samples, so 2048 non-zero terms add
    // 10000 each. The power is 20480000 squared times 1e-8.
    EXPECT_EQ(spectrum->re[1024], 20480000.0);
    EXPECT_EQ(spectrum->im[1024], 0.0);
    EXPECT_EQ(spectrum->power[1024], 4194304.0);
    EXPECT_LT(LargestOtherBin(*spectrum, 1024), 1e-6);
}

TEST(FourierTransform, HalfRateSignalFallsOutsideTheKeptBins) {
    auto spectrum = NewSpectrum();
    const auto x = Repeat({1000, -1000});
    spectrum->Compute(x.data(), 4096);
    // The signal belongs to bin 2048, one past the last kept bin, so with nothing excepted all the
    // kept bins must be near zero.
    EXPECT_LT(LargestOtherBin(*spectrum, -1), 1e-6);
}

TEST(FourierTransform, BitReverseTableFollowsTheCount) {
    auto spectrum = NewSpectrum();
    const auto x = Repeat({1, 2, 3});
    spectrum->Compute(x.data(), 4096);
    EXPECT_EQ(spectrum->bitReverseSize, 4096);
    for (int i = 0; i < 4096; ++i) {
        ASSERT_EQ(spectrum->bitReverse[i], Reverse12(i)) << "entry " << i;
    }

    // A call with the same count reuses the table as it stands.
    spectrum->bitReverse[1] = 0;
    // The zero planted in entry 1 survives only if the table isn't rebuilt.
    spectrum->Compute(x.data(), 4096);
    EXPECT_EQ(spectrum->bitReverse[1], 0);

    // A new count forces a rebuild: index 1 now reverses over 11 bits, giving 1024 in place of the
    // planted zero.
    spectrum->Compute(x.data(), 2048);
    EXPECT_EQ(spectrum->bitReverseSize, 2048);
    EXPECT_EQ(spectrum->bins, 1024);
    EXPECT_EQ(spectrum->binWidth, 21.533203125);
    EXPECT_EQ(spectrum->bitReverse[1], 1024);

    spectrum->Compute(x.data(), 4096);
    EXPECT_EQ(spectrum->bitReverseSize, 4096);
    EXPECT_EQ(spectrum->bitReverse[1], 2048);
}

TEST(FourierTransform, BitReverseTableOfOtherSizes) {
    struct Row {
        const char* name;
        int n;
        std::vector<int> entries;
    };
    // For counts that are not powers of two the expected entries follow repeated halving: 6 gives
    // 3, 1, 0 as the weights of bits 0, 1 and 2, so index 3 maps to 3 + 1 = 4 and index 5 to 3 + 0
    // = 3.
    const Row rows[] = {
        {"eight", 8, {0, 4, 2, 6, 1, 5, 3, 7}},
        {"six_not_a_permutation", 6, {0, 3, 1, 4, 0, 3}},
        {"one", 1, {0}},
        {"two", 2, {0, 1}},
        {"three", 3, {0, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto spectrum = NewSpectrum();
        EXPECT_EQ(analysis::BuildBitReverseTable(row.n, spectrum->bitReverse), row.n) << row.name;
        EXPECT_EQ(std::vector<int>(spectrum->bitReverse, spectrum->bitReverse + row.n), row.entries)
            << row.name;
    }
}

TEST(FourierTransform, SingleSampleWritesNoPower) {
    auto spectrum = NewSpectrum();
    // A marker no real power can equal, since powers are never negative; it must still be there
    // after a call that yields no bins.
    spectrum->power[0] = -1.0;
    const short x[1] = {123};
    spectrum->Compute(x, 1);
    EXPECT_EQ(spectrum->bitReverse[0], 0);
    EXPECT_EQ(spectrum->bins, 0);
    EXPECT_EQ(spectrum->binWidth, 44100.0);
    EXPECT_EQ(spectrum->power[0], -1.0);
    EXPECT_EQ(spectrum->peaks, 0);
}

TEST(FourierTransform, TwoSamplesGiveTheirSumInBinZero) {
    auto spectrum = NewSpectrum();
    const short x[2] = {300, -100};
    spectrum->Compute(x, 2);
    // The difference, 400, belongs to the half-rate bin, which isn't kept.
    EXPECT_EQ(spectrum->bins, 1);
    EXPECT_EQ(spectrum->re[0], 200.0);
    EXPECT_EQ(spectrum->power[0], 200.0 * 200.0 * 1e-8);
}

TEST(FourierTransform, MatchesDirectTransformWithPositiveExponent) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    for (int n : {8, 256, 4096}) {
        std::vector<short> x(static_cast<size_t>(n));
        for (short& s : x)
            s = static_cast<short>(dist(gen));
        auto spectrum = NewSpectrum();
        spectrum->Compute(x.data(), n);
        // Every bin's error against the direct sum, relative to the largest
        // magnitude a bin could reach.
        const double scale = 32768.0 * n;
        for (int k = 0; k < n / 2; ++k) {
            std::complex<long double> sum = 0;
            for (int t = 0; t < n; ++t) {
                // The positive angle fixes the sign of the imaginary part; a transform with the
                // opposite exponent would fail the check on `im`.
                const long double angle = 2.0L * std::numbers::pi_v<long double> * k * t / n;
                sum += static_cast<long double>(x[static_cast<size_t>(t)]) *
                       std::complex<long double>(std::cos(angle), std::sin(angle));
            }
            ASSERT_NEAR(spectrum->re[k], static_cast<double>(sum.real()), scale * 1e-12)
                << "n " << n << " bin " << k;
            ASSERT_NEAR(spectrum->im[k], static_cast<double>(sum.imag()), scale * 1e-12)
                << "n " << n << " bin " << k;
        }
    }
}

// The library visits the butterflies in its own order; every bit of every
// work array must still equal the plain loop's, for every count, including
// counts that are not powers of two and reach past the samples into what the
// previous call left.
TEST(FourierTransform, BitIdenticalToThePlainLoopForAnyCount) {
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    std::vector<short> x(4096);

    auto spectrum = NewSpectrum();
    auto ref = std::make_unique<ReferenceTransform>();
    // Small counts are all tried, larger ones sampled in steps of 97, and the last few jump around
    // 2048 and 4096 so that long and short calls follow each other.
    std::vector<int> counts;
    for (int n = 0; n <= 70; ++n)
        counts.push_back(n);
    for (int n = 71; n <= 4096; n += 97)
        counts.push_back(n);
    for (int n : {4096, 2047, 2048, 2049, 4095, 4096, 3000, 4096})
        counts.push_back(n);

    for (int n : counts) {
        for (short& s : x)
            s = static_cast<short>(dist(gen));
        SCOPED_TRACE("count " + std::to_string(n));
        spectrum->Compute(x.data(), n);
        // Both objects must see the same samples and counts in the same order, because leftovers
        // of earlier calls enter later results.
        ref->Compute(x.data(), n);
        EXPECT_EQ(spectrum->bins, ref->nBins);
        EXPECT_EQ(std::memcmp(spectrum->re, ref->re, sizeof ref->re), 0);
        EXPECT_EQ(std::memcmp(spectrum->im, ref->im, sizeof ref->im), 0);
        // Power is compared only up to the bin count, while `re` and `im` are compared over their
        // whole arrays.
        EXPECT_EQ(std::memcmp(spectrum->power, ref->power, sizeof(double) * ref->nBins), 0);
    }
}

TEST(FourierTransform, CountsOutsideTheBufferAreClamped) {
    auto spectrum = NewSpectrum();
    std::vector<short> x(4096, 5);
    // The buffer holds just 4096 samples, so the count has to be cut before any are read; 2048
    // bins shows it was cut to 4096.
    spectrum->Compute(x.data(), 100000);
    EXPECT_EQ(spectrum->bins, 2048);
    spectrum->Compute(x.data(), -3);
    EXPECT_EQ(spectrum->bins, 0);
    spectrum->Compute(nullptr, 4096);
    EXPECT_EQ(spectrum->bins, 0);
    EXPECT_EQ(spectrum->peaks, 0);
}

}  // namespace
