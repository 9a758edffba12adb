// The plot's scales and labels on their own: where a frequency and a level
// go, the colours of the levels, and the words of the time axis and the
// heading.
#include "tools/analyse/PlotScales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pixel y grows downwards, so 20 Hz, the low end of the axis, sits on the rectangle's bottom edge
// (600) and `high` on its top edge (100).
TEST(PlotScales, TheFrequencyAxisIsLogarithmicAndGoesBothWays) {
    const CRect area(0, 100, 800, 600);
    const double high = 22050.0;
    EXPECT_DOUBLE_EQ(PlotScales::YOfHz(area, high, 20.0), 600.0);
    EXPECT_DOUBLE_EQ(PlotScales::YOfHz(area, high, high), 100.0);
    // Octaves are equal heights.
    const double octave = PlotScales::YOfHz(area, high, 220) - PlotScales::YOfHz(area, high, 440);
    // The 500 pixels cover log2(22050 / 20), about 10.1 octaves, so each octave takes some 49.5
    // pixels wherever it lies.
    EXPECT_NEAR(PlotScales::YOfHz(area, high, 440) - PlotScales::YOfHz(area, high, 880), octave,
                1e-9);
    // HzOfY must undo YOfHz over the whole axis. The tolerance grows with the frequency because
    // rounding error does too: 2e-11 at 20 Hz, about 2.2e-8 at 22050 Hz.
    for (const double hz : {20.0, 100.0, 440.0, 1234.5, 22050.0}) {
        EXPECT_NEAR(PlotScales::HzOfY(area, high, PlotScales::YOfHz(area, high, hz)), hz,
                    hz * 1e-12);
    }
}

TEST(PlotScales, TheLevelStripSpansSixtyDecibelsAndClamps) {
    // Rows 0..101: the line keeps a row inside each edge, 0 dBFS on row 1
    // and -60 on row 101.
    const CRect strip(0, 0, 100, 102);
    struct Row {
        const char* name;
        double db;
        double y;
    };
    // Between the two end rows lie 100 steps for 60 dB, so -30 dB falls on 1 + 30 / 60 * 100 = 51.
    // Levels outside the range stay on the nearer end row.
    const Row rows[] = {
        {"full_scale", 0.0, 1.0},    {"floor", -60.0, 101.0},         {"middle", -30.0, 51.0},
        {"above_clamped", 6.0, 1.0}, {"below_clamped", -90.0, 101.0},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(PlotScales::YOfLevel(strip, row.db), row.y) << row.name;
    }
}

TEST(PlotScales, LevelsAreViridisFromDarkVioletToYellow) {
    // matplotlib's table: 0x440154 at 0, 0x21918C at 0.5, 0xFDE725 at 1;
    // the fit stays within four levels a channel.
    const auto near = [](uint32_t got, uint32_t want) {
        // Channels are compared one by one: in the packed number, a single step of the top channel
        // would already count as 65536.
        for (int shift : {0, 8, 16}) {
            // Signed values, so that the difference below can go negative before std::abs;
            // unsigned ones would wrap round.
            const int a = static_cast<int>((got >> shift) & 0xFF);
            const int b = static_cast<int>((want >> shift) & 0xFF);
            if (std::abs(a - b) > 4) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(near(PlotScales::Viridis(0.0), 0x440154)) << std::hex << PlotScales::Viridis(0);
    EXPECT_TRUE(near(PlotScales::Viridis(0.5), 0x21918C)) << std::hex << PlotScales::Viridis(0.5);
    EXPECT_TRUE(near(PlotScales::Viridis(1.0), 0xFDE725)) << std::hex << PlotScales::Viridis(1);
    // Positions below 0 and levels above kTopDb take the end colours instead of running off the
    // fit.
    EXPECT_EQ(PlotScales::Viridis(-1.0), PlotScales::Viridis(0.0));
    EXPECT_EQ(PlotScales::ColourOfDb(PlotScales::kBottomDb), PlotScales::Viridis(0.0));
    EXPECT_EQ(PlotScales::ColourOfDb(PlotScales::kTopDb), PlotScales::Viridis(1.0));
    EXPECT_EQ(PlotScales::ColourOfDb(10.0), PlotScales::Viridis(1.0));
}

TEST(PlotScales, TheTimeAxisSteps) {
    struct Row {
        double least;
        double step;
    };
    // Each least spacing is rounded up to a round step, in clock units for the longer ones: 11 s
    // gives 15, 45 s a minute, 2000 s an hour.
    const Row rows[] = {{0.003, 0.01},  {0.15, 0.2},      {0.7, 1.0},
                        {3.0, 5.0},     {11.0, 15.0},     {45.0, 60.0},
                        {200.0, 300.0}, {2000.0, 3600.0}, {5000.0, 7200.0}};
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(PlotScales::TimeStep(row.least), row.step) << row.least;
    }
}

TEST(PlotScales, TimesAndDurationsInWords) {
    struct Row {
        double seconds;
        double step;
        const char* label;
    };
    // A whole number drops its decimals even where the step is fractional (2.0 at 0.5 is "2 s"),
    // and 150 s at a one-minute step reads as minutes and seconds.
    const Row labels[] = {{0.0, 1.0, "0 s"},      {1.5, 0.5, "1.5 s"},   {2.0, 0.5, "2 s"},
                          {0.25, 0.05, "0.25 s"}, {150.0, 60.0, "2:30"}, {12.0, 2.0, "12 s"}};
    for (const Row& row : labels) {
        EXPECT_EQ(PlotScales::TimeLabel(row.seconds, row.step), row.label) << row.seconds;
    }
    EXPECT_EQ(PlotScales::Duration(4.2), "4.2 s");
    // 187 = 3 * 60 + 7 and 3723 = 3600 + 2 * 60 + 3; fields after the first are padded to two
    // digits.
    EXPECT_EQ(PlotScales::Duration(187.0), "3:07");
    EXPECT_EQ(PlotScales::Duration(3723.0), "1:02:03");
}

}  // namespace
