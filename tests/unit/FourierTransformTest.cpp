#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "ReferenceTransform.h"
#include "Signals.h"
#include "doc/CTonescribeDoc.h"

namespace {

using testsignals::Repeat;

std::unique_ptr<CTonescribeDoc> NewDoc() {
    return std::make_unique<CTonescribeDoc>();
}

int Reverse12(int i) {
    int r = 0;
    for (int b = 0; b < 12; ++b) {
        r |= ((i >> b) & 1) << (11 - b);
    }
    return r;
}

// Largest power among the kept bins other than `except`.
double LargestOtherBin(const CTonescribeDoc& doc, int except) {
    double largest = 0.0;
    for (int k = 0; k < doc.m_nBins; ++k) {
        if (k != except) {
            largest = std::max(largest, doc.m_power[k]);
        }
    }
    return largest;
}

TEST(SpectrumTransform, FullBufferHas2048BinsOfExactWidth) {
    auto doc = NewDoc();
    const auto x = Repeat({0}, 4096);
    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_EQ(doc->m_nBins, 2048);
    EXPECT_EQ(doc->m_binWidth, 10.7666015625);
}

TEST(SpectrumTransform, ConstantSignalLiesInBinZeroOnly) {
    auto doc = NewDoc();
    const auto x = Repeat({1000});
    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_DOUBLE_EQ(doc->m_power[0], 167772.16);
    EXPECT_EQ(LargestOtherBin(*doc, 0), 0.0);
}

TEST(SpectrumTransform, QuarterRateSignalLiesInBin1024) {
    auto doc = NewDoc();
    const auto x = Repeat({10000, 0, -10000, 0});
    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_EQ(doc->m_real[1024], 20480000.0);
    EXPECT_EQ(doc->m_imag[1024], 0.0);
    EXPECT_EQ(doc->m_power[1024], 4194304.0);
    EXPECT_LT(LargestOtherBin(*doc, 1024), 1e-6);
}

TEST(SpectrumTransform, HalfRateSignalFallsOutsideTheKeptBins) {
    auto doc = NewDoc();
    const auto x = Repeat({1000, -1000});
    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_LT(LargestOtherBin(*doc, -1), 1e-6);
}

TEST(SpectrumTransform, BitReverseTableFollowsTheCount) {
    auto doc = NewDoc();
    const auto x = Repeat({1, 2, 3});
    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_EQ(doc->m_nBitReverseSize, 4096);
    for (int i = 0; i < 4096; ++i) {
        ASSERT_EQ(doc->m_bitReverse[i], Reverse12(i)) << "entry " << i;
    }

    // A call with the same count reuses the table as it stands.
    doc->m_bitReverse[1] = 0;
    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_EQ(doc->m_bitReverse[1], 0);

    doc->ComputeSpectrum(x.data(), 2048);
    EXPECT_EQ(doc->m_nBitReverseSize, 2048);
    EXPECT_EQ(doc->m_nBins, 1024);
    EXPECT_EQ(doc->m_binWidth, 21.533203125);
    EXPECT_EQ(doc->m_bitReverse[1], 1024);

    doc->ComputeSpectrum(x.data(), 4096);
    EXPECT_EQ(doc->m_nBitReverseSize, 4096);
    EXPECT_EQ(doc->m_bitReverse[1], 2048);
}

TEST(SpectrumTransform, BitReverseTableOfOtherSizes) {
    struct Row {
        const char* name;
        int n;
        std::vector<int> entries;
    };
    const Row rows[] = {
        {"eight", 8, {0, 4, 2, 6, 1, 5, 3, 7}},
        {"six_not_a_permutation", 6, {0, 3, 1, 4, 0, 3}},
        {"one", 1, {0}},
        {"two", 2, {0, 1}},
        {"three", 3, {0, 1, 0}},
    };
    for (const Row& row : rows) {
        auto doc = NewDoc();
        doc->BuildBitReverseTable(row.n);
        EXPECT_EQ(doc->m_nBitReverseSize, row.n) << row.name;
        EXPECT_EQ(std::vector<int>(doc->m_bitReverse, doc->m_bitReverse + row.n), row.entries)
            << row.name;
    }
}

TEST(SpectrumTransform, SingleSampleWritesNoPower) {
    auto doc = NewDoc();
    doc->m_power[0] = -1.0;
    const short x[1] = {123};
    doc->ComputeSpectrum(x, 1);
    EXPECT_EQ(doc->m_bitReverse[0], 0);
    EXPECT_EQ(doc->m_nBins, 0);
    EXPECT_EQ(doc->m_binWidth, 44100.0);
    EXPECT_EQ(doc->m_power[0], -1.0);
    EXPECT_EQ(doc->m_nPeaks, 0);
}

TEST(SpectrumTransform, TwoSamplesGiveTheirSumInBinZero) {
    auto doc = NewDoc();
    const short x[2] = {300, -100};
    doc->ComputeSpectrum(x, 2);
    EXPECT_EQ(doc->m_nBins, 1);
    EXPECT_EQ(doc->m_real[0], 200.0);
    EXPECT_EQ(doc->m_power[0], 200.0 * 200.0 * 1e-8);
}

TEST(SpectrumTransform, MatchesDirectTransformWithPositiveExponent) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    for (int n : {8, 256, 4096}) {
        std::vector<short> x(static_cast<size_t>(n));
        for (short& s : x)
            s = static_cast<short>(dist(gen));
        auto doc = NewDoc();
        doc->ComputeSpectrum(x.data(), n);
        // Every bin's error against the direct sum, relative to the largest
        // magnitude a bin could reach.
        const double scale = 32768.0 * n;
        for (int k = 0; k < n / 2; ++k) {
            std::complex<long double> sum = 0;
            for (int t = 0; t < n; ++t) {
                const long double angle = 2.0L * M_PIl * k * t / n;
                sum += static_cast<long double>(x[static_cast<size_t>(t)]) *
                       std::complex<long double>(std::cos(angle), std::sin(angle));
            }
            ASSERT_NEAR(doc->m_real[k], static_cast<double>(sum.real()), scale * 1e-12)
                << "n " << n << " bin " << k;
            ASSERT_NEAR(doc->m_imag[k], static_cast<double>(sum.imag()), scale * 1e-12)
                << "n " << n << " bin " << k;
        }
    }
}

// The document visits the butterflies in its own order; every bit of every
// work array must still equal the plain loop's, for every count, including
// counts that are not powers of two and reach past the samples into what the
// previous call left.
TEST(SpectrumTransform, BitIdenticalToThePlainLoopForAnyCount) {
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    std::vector<short> x(4096);

    auto doc = NewDoc();
    auto ref = std::make_unique<ReferenceTransform>();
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
        doc->ComputeSpectrum(x.data(), n);
        ref->Compute(x.data(), n);
        ASSERT_EQ(doc->m_nBins, ref->nBins) << "count " << n;
        ASSERT_EQ(std::memcmp(doc->m_real, ref->re, sizeof ref->re), 0) << "count " << n;
        ASSERT_EQ(std::memcmp(doc->m_imag, ref->im, sizeof ref->im), 0) << "count " << n;
        ASSERT_EQ(std::memcmp(doc->m_power, ref->power, sizeof(double) * ref->nBins), 0)
            << "count " << n;
    }
}

TEST(SpectrumTransform, CountsOutsideTheBufferAreClamped) {
    auto doc = NewDoc();
    std::vector<short> x(4096, 5);
    doc->ComputeSpectrum(x.data(), 100000);
    EXPECT_EQ(doc->m_nBins, 2048);
    doc->ComputeSpectrum(x.data(), -3);
    EXPECT_EQ(doc->m_nBins, 0);
    doc->ComputeSpectrum(nullptr, 4096);
    EXPECT_EQ(doc->m_nBins, 0);
    EXPECT_EQ(doc->m_nPeaks, 0);
}

}  // namespace
