// The reader's conversion of a normalised sample to 16 bits: the analyser's
// numbers (and its pictures, bit for bit) rest on it rounding exactly as
// std::round does and clipping at the ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "audio/file/AudioFileReader.h"

namespace {

short Reference(double normalised) {
    if (std::isnan(normalised)) {
        return 0;
    }
    return static_cast<short>(std::clamp(std::round(normalised * 32768.0), -32768.0, 32767.0));
}

struct Row {
    const char* name;
    double normalised;
    short expected;
};

TEST(SampleConversion, RoundsHalfAwayFromZeroAndClips) {
    const Row rows[] = {
        {"zero", 0.0, 0},
        {"negative zero", -0.0, 0},
        {"half a step up", 0.5 / 32768, 1},
        {"half a step down", -0.5 / 32768, -1},
        {"two and a half steps down", -2.5 / 32768, -3},
        {"just under half a step", std::nextafter(0.5, 0.0) / 32768, 0},
        {"just under half a step down", -std::nextafter(0.5, 0.0) / 32768, 0},
        {"full scale up", 1.0, 32767},
        {"full scale down", -1.0, -32768},
        {"beyond full scale", 7.5, 32767},
        {"far below full scale", -1e300, -32768},
        {"infinity", std::numeric_limits<double>::infinity(), 32767},
        {"minus infinity", -std::numeric_limits<double>::infinity(), -32768},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"the last step below full scale", 32766.5 / 32768, 32767},
        {"the largest step below", -32767.5 / 32768, -32768},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AudioFileReader::ToSample16(row.normalised), row.expected) << row.name;
        EXPECT_EQ(AudioFileReader::ToSample16(row.normalised), Reference(row.normalised))
            << row.name;
    }
}

TEST(SampleConversion, AgreesWithRoundEverywhere) {
    // Halves and their neighbours, which a mixed-down stereo pair and a
    // resampled file produce, and values spread over and past the range.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-1.2, 1.2);
    for (int step = -32770; step <= 32770; ++step) {
        for (const double at : {step - 0.5, step + 0.0, step + 0.5}) {
            for (const double v : {at, std::nextafter(at, -1e9), std::nextafter(at, 1e9)}) {
                ASSERT_EQ(AudioFileReader::ToSample16(v / 32768), Reference(v / 32768)) << v;
            }
        }
    }
    for (int i = 0; i < 1000000; ++i) {
        const double v = spread(random);
        ASSERT_EQ(AudioFileReader::ToSample16(v), Reference(v)) << v;
    }
}

}  // namespace
