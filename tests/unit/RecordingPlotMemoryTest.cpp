// The plot's reduction of a recording to its columns (RecordingPlot): a
// recording of any length is held in the same memory, and nothing of it is
// lost on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/analyse/RecordingPlot.h"

namespace {

constexpr int kRate = 44100;

double HzOf(double midi) {
    return 440.0 * std::exp2((midi - 69) / 12);
}

// However long the recording, the plot keeps the same slots and no more
// notes than it has slots: a tune of a new note every 250 ms for as long as
// a hundred plots' widths.
TEST(RecordingPlotMemory, StaysTheSameForAnyLength) {
    constexpr int kColumns = 40;
    RecordingPlot plot(kColumns);
    const int noteSamples = kRate / 4;
    std::vector<short> note(static_cast<size_t>(noteSamples));
    std::size_t bytesAfterFirstMerge = 0;
    for (int i = 0; i < 600; ++i) {  // 150 s
        const double hz = HzOf(60 + (i * 7) % 12);
        for (int k = 0; k < noteSamples; ++k) {
            note[static_cast<size_t>(k)] =
                static_cast<short>(8000 * std::sin(2 * M_PI * hz * k / kRate));
        }
        plot.Add(note.data(), noteSamples);
        if (bytesAfterFirstMerge == 0 && plot.SlotSamples() > RecordingPlot::kHop) {
            bytesAfterFirstMerge = plot.Bytes();
        }
        ASSERT_LE(plot.SlotCount(), 2 * kColumns);
        ASSERT_LE(plot.Notes().size(), static_cast<size_t>(2 * kColumns));
    }
    plot.Finish();
    ASSERT_GT(bytesAfterFirstMerge, 0u);
    EXPECT_EQ(plot.Bytes(), bytesAfterFirstMerge);
    EXPECT_GE(plot.SlotSamples(), 150LL * kRate / (2 * kColumns));
    // What the slots hold is the whole recording.
    long long samples = 0;
    for (int i = 0; i < plot.SlotCount(); ++i) {
        samples += plot.SlotAt(i).samples;
    }
    EXPECT_EQ(samples, 150LL * kRate);
}

}  // namespace
