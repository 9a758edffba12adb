// The frequency refinement between bins, called directly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/FrequencyRefinement.h"

namespace {

constexpr double kRate = 44100.0;

// A steady sine, whatever bin it falls between, within 0.1 Hz.
TEST(FrequencyRefinement, FindsASineBetweenBins) {
    const double binWidth = kRate / 4096;
    for (const double hz : {40.0, 100.37, 440.0, 1000.5, 5012.25, 15999.9}) {
        SCOPED_TRACE(hz);
        std::vector<short> samples(4096);
        for (int t = 0; t < 4096; ++t) {
            samples[static_cast<std::size_t>(t)] =
                static_cast<short>(std::lround(16000 * std::sin(2 * M_PI * hz * t / kRate)));
        }
        const double guess = std::round(hz / binWidth) * binWidth;
        EXPECT_NEAR(analysis::RefineFrequency(samples.data(), 4096, guess, binWidth), hz, 0.1);
    }
}

}  // namespace
