/*
 * Runs the spectrum smoother over small spectra with known answers and compares smoothed power and
 * slope bin by bin. In these tables an inner bin keeps 0.8 of itself and takes 0.1 of each
 * neighbour, and its slope is half the difference of its neighbours. The edge bins keep their
 * power and have slope 0. Both outputs start out filled with a marker, so a write past the last
 * bin shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analysis/Analysis.h"

namespace {

constexpr double kUntouched = -7.0;

struct Row {
    const char* name;
    std::vector<double> power;
    std::vector<double> smoothed;
    std::vector<double> slope;
};

std::vector<double> Ramp(int n, double step) {
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = i * step;
    return v;
}

// For a ramp of step 1: inside, ((i + 1) - (i - 1)) / 2 = 1. Needs n >= 1 for front and back.
std::vector<double> RampSlope(int n) {
    std::vector<double> v(static_cast<size_t>(n), 1.0);
    v.front() = 0.0;
    v.back() = 0.0;
    return v;
}

TEST(Smoothing, Table) {
    // In single_peak the slope beside the peak is (100 - 0) / 2 = 50, from the raw powers; the
    // smoothed ones would give 40.
    const Row rows[] = {
        {"single_peak", {0, 0, 100, 0, 0}, {0, 10, 80, 10, 0}, {0, 50, 0, -50, 0}},
        {"flat", std::vector<double>(9, 42.5), std::vector<double>(9, 42.5),
         std::vector<double>(9, 0.0)},
        {"rising", Ramp(12, 1.0), Ramp(12, 1.0), RampSlope(12)},
        {"two_bins_are_both_edges", {3, 9}, {3, 9}, {0, 0}},
        {"one_bin", {5}, {5}, {0}},
        {"no_bins", {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<double> power(analysis::kMaxSamples, 0.0);
        std::vector<double> smoothed(analysis::kMaxSamples, kUntouched);
        std::vector<double> slope(analysis::kMaxSamples, kUntouched);
        const int n = static_cast<int>(row.power.size());
        std::copy(row.power.begin(), row.power.end(), power.begin());
        analysis::SmoothSpectrum(power.data(), n, smoothed.data(), slope.data());
        for (int i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ(smoothed[static_cast<size_t>(i)], row.smoothed[static_cast<size_t>(i)])
                << row.name << " bin " << i;
            EXPECT_DOUBLE_EQ(slope[static_cast<size_t>(i)], row.slope[static_cast<size_t>(i)])
                << row.name << " bin " << i;
        }
        // Nothing past the last bin is written.
        EXPECT_EQ(smoothed[static_cast<size_t>(n)], kUntouched) << row.name;
        EXPECT_EQ(slope[static_cast<size_t>(n)], kUntouched) << row.name;
    }
}

}  // namespace
