// Where the frames of a recording fall: the window's history and the plot
// frame one sound differently on purpose, and each must keep its own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/SoundFrames.h"

namespace {

using analysis::SoundFrames;

TEST(SoundFrames, FallDueWhereTheirOwnerChose) {
    const struct {
        const char* name;
        int first;
        int phase;
        int samples;
        std::vector<long long> estimated;  // the frames estimated among those due
        int due;                           // frames due
    } rows[] = {
        {"the_windows_columns", SoundFrames::kHop, 1, 4 * 4096, {1, 3, 5, 7, 9, 11, 13, 15}, 16},
        {"the_plots_centred_frames",
         SoundFrames::kWindow / 2 + SoundFrames::kHop / 2,
         0,
         4 * 4096,
         {0, 2, 4, 6, 8, 10, 12},
         14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SoundFrames frames(row.first, row.phase);
        std::vector<short> sound(static_cast<std::size_t>(row.samples));
        for (std::size_t i = 0; i < sound.size(); ++i) {
            sound[i] = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
        }
        std::vector<long long> due, estimated;
        // In uneven pieces: where frames fall does not depend on how the
        // sound arrives.
        for (std::size_t at = 0; at < sound.size();) {
            const int n = static_cast<int>(std::min<std::size_t>(777, sound.size() - at));
            frames.Add(sound.data() + at, n, [&](const SoundFrames::Frame& f) {
                due.push_back(f.index);
                if (f.estimated) {
                    estimated.push_back(f.index);
                    EXPECT_TRUE(f.voiced);
                    EXPECT_NEAR(f.midi, 69.0, 0.05);
                }
            });
            at += static_cast<std::size_t>(n);
        }
        ASSERT_EQ(static_cast<int>(due.size()), row.due);
        for (int k = 0; k < row.due; ++k) {
            EXPECT_EQ(due[static_cast<std::size_t>(k)], k);
        }
        // The first estimates of the centred frames see mostly the zeros
        // before the start; compare from where both are voiced.
        std::vector<long long> voicedFrom(row.estimated.begin() + 1, row.estimated.end());
        std::vector<long long> got(estimated.begin() + 1, estimated.end());
        EXPECT_EQ(got, voicedFrom);
    }
}

TEST(SoundFrames, NullSamplesAreZerosThatLetTheLastFramesFall) {
    SoundFrames frames(SoundFrames::kHop, 1);
    int due = 0;
    std::vector<short> loud(SoundFrames::kHop, 20000);
    frames.Add(loud.data(), SoundFrames::kHop, [&](const SoundFrames::Frame&) { ++due; });
    ASSERT_EQ(due, 1);
    EXPECT_EQ(frames.DueIn(), SoundFrames::kHop);
    bool silent = false;
    frames.Add(nullptr, SoundFrames::kWindow, [&](const SoundFrames::Frame& f) {
        ++due;
        silent = f.window[SoundFrames::kWindow - 1] == 0 && !f.voiced;
    });
    EXPECT_EQ(due, 5);
    EXPECT_TRUE(silent) << "the window is zeros after a whole window of none";
    frames.Clear();
    EXPECT_EQ(frames.Next(), 0);
}

}  // namespace
