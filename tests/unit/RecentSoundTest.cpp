// The last 30 seconds of recorded sound, oldest first, as the save command
// writes it.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "document/RecentSound.h"

namespace {

// Appends `buffers` buffers of `each` samples numbered on from `next`.
void Record(RecentSound& sound, int buffers, int each, short& next) {
    std::vector<short> buffer(static_cast<std::size_t>(each));
    for (int b = 0; b < buffers; ++b) {
        for (short& v : buffer) {
            v = next++;
        }
        sound.Append(buffer.data(), each);
    }
}

TEST(RecentSound, KeepsTheLastThirtySecondsEndingWithTheNewestBuffer) {
    struct Row {
        const char* name;
        int buffers;
        int each;
        std::size_t kept;
    };
    const std::size_t full = RecentSound::kCapacity;
    const Row rows[] = {
        {"nothing_recorded", 0, 4096, 0},
        {"one_buffer", 1, 4096, 4096},
        {"just_under_full", static_cast<int>(full / 4096), 4096, full / 4096 * 4096},
        {"wrapped_around", static_cast<int>(full / 4096) + 7, 4096, full},
        {"one_buffer_larger_than_all", 1, static_cast<int>(full) + 1000, full},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecentSound sound;
        short next = 0;
        Record(sound, row.buffers, row.each, next);
        EXPECT_EQ(sound.Allocated(), row.buffers > 0);
        const std::vector<short> kept = sound.Samples();
        ASSERT_EQ(kept.size(), row.kept);
        ASSERT_EQ(sound.Size(), row.kept);
        // The newest sample last, each one after the one before.
        for (std::size_t i = 1; i < kept.size(); ++i) {
            ASSERT_EQ(static_cast<short>(kept[i - 1] + 1), kept[i]) << i;
        }
        if (!kept.empty()) {
            EXPECT_EQ(kept.back(), static_cast<short>(next - 1));
        }
    }
}

}  // namespace
