// The window's spectrogram history: what it keeps of the last seconds, where
// its pitch falls against the capture's buffers, and the notes it remembers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/BandSpectrum.h"
#include "analysis/SpectrogramHistory.h"

namespace {

using analysis::BandSpectrum;
using analysis::SpectrogramHistory;

constexpr int kBuffer = 4096;  // the capture's buffer, in samples

// `seconds` of a sine at `hz`, amplitude a third of full scale (none: silence).
std::vector<short> Tone(double hz, double seconds) {
    std::vector<short> s(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<short>(hz > 0 ? 10000 * std::sin(2 * M_PI * hz * i / 44100.0) : 0);
    }
    return s;
}

// Hands `sound` over buffer by buffer, as the window does.
void Record(SpectrogramHistory& h, const std::vector<short>& sound) {
    for (std::size_t at = 0; at + kBuffer <= sound.size(); at += kBuffer) {
        h.Add(sound.data() + at, kBuffer);
    }
}

int BandOf(double hz) {
    return static_cast<int>(BandSpectrum::BandOfHz(hz));
}

TEST(SpectrogramHistory, KeepsItsSecondsWithinTheLimits) {
    const struct {
        const char* name;
        double asked;
        double kept;
    } rows[] = {{"too_short", 0.5, SpectrogramHistory::kLeastSeconds},
                {"ten_seconds", 10, 10},
                {"too_long", 600, SpectrogramHistory::kMostSeconds}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SpectrogramHistory h(row.asked);
        EXPECT_NEAR(h.Seconds(), row.kept, 1024 / 44100.0);
    }
}

TEST(SpectrogramHistory, KeepsTheLastColumnsOnlyAndTheirSpectrum) {
    SpectrogramHistory h(2.0);
    const std::size_t before = h.Bytes();
    Record(h, Tone(1000, 1.0));
    Record(h, Tone(250, 3.0));
    EXPECT_EQ(h.Bytes(), before) << "a history never grows";
    EXPECT_EQ(h.Oldest(), h.Total() - h.Capacity());
    // The newest columns hold the 250 Hz tone, loud at its band, quiet far
    // from it; the 1 kHz tone has scrolled out.
    const long long newest = h.Total() - 1;
    EXPECT_GT(BandSpectrum::DbOfStep(h.Step(BandOf(250), newest)), -20);
    EXPECT_LT(BandSpectrum::DbOfStep(h.Step(BandOf(1000), newest)), -60);
    EXPECT_LT(BandSpectrum::DbOfStep(h.Step(BandOf(1000), h.Oldest())), -60);
}

// Column 4k + 3 is exactly buffer k, and only odd columns are estimated.
TEST(SpectrogramHistory, EstimatesThePitchOnTheColumnsThatAreBuffers) {
    SpectrogramHistory h(10.0);
    Record(h, Tone(440, 1.0));
    ASSERT_GT(h.Total(), 20);
    for (long long c = 8; c < h.Total(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(h.Estimated(c), c % 2 == 1);
        if (h.Estimated(c)) {
            EXPECT_NEAR(h.Midi(c), 69.0, 0.05);
        } else {
            EXPECT_TRUE(std::isnan(h.Midi(c)));
        }
    }
}

TEST(SpectrogramHistory, RemembersANoteUntilItScrollsOut) {
    SpectrogramHistory h(2.0);
    Record(h, Tone(440, 1.0));
    ASSERT_TRUE(h.Holding().has_value());
    EXPECT_EQ(h.Holding()->midi, 69);
    Record(h, Tone(0, 0.5));
    ASSERT_EQ(h.Notes().size(), 1u) << "silence ends the note; it is kept";
    EXPECT_FALSE(h.Holding().has_value());
    Record(h, Tone(0, 2.5));
    EXPECT_TRUE(h.Notes().empty()) << "a note older than the history is forgotten";
}

// A glide is a line, never a note: not while it sounds (the heading's
// "holding"), nor once it has ended (the labels, the note axis).
TEST(SpectrogramHistory, AGlideHoldsNoNote) {
    SpectrogramHistory h(10.0);
    std::vector<short> glide(static_cast<std::size_t>(4 * 44100));
    double phase = 0;
    for (std::size_t i = 0; i < glide.size(); ++i) {
        const double hz =
            220.0 + 660.0 * static_cast<double>(i) / static_cast<double>(glide.size());
        phase += 2 * M_PI * hz / 44100.0;
        glide[i] = static_cast<short>(10000 * std::sin(phase));
    }
    for (std::size_t at = 0; at + kBuffer <= glide.size(); at += kBuffer) {
        h.Add(glide.data() + at, kBuffer);
        EXPECT_FALSE(h.Holding().has_value()) << "holding " << h.Holding()->midi << " at " << at;
    }
    h.Pause();
    EXPECT_TRUE(h.Notes().empty()) << h.Notes().front().midi;
}

TEST(SpectrogramHistory, APauseEndsTheNoteAndClearForgetsEverything) {
    SpectrogramHistory h(10.0);
    Record(h, Tone(262, 1.0));
    h.Pause();
    ASSERT_EQ(h.Notes().size(), 1u);
    EXPECT_EQ(h.Notes()[0].midi, 60);
    EXPECT_FALSE(h.Holding().has_value());
    const long long total = h.Total();
    h.Add(nullptr, kBuffer);
    EXPECT_EQ(h.Total(), total) << "no samples, no column";
    h.Clear();
    EXPECT_EQ(h.Total(), 0);
    EXPECT_TRUE(h.Notes().empty());
    Record(h, Tone(0, 0.5));
    EXPECT_LT(BandSpectrum::DbOfStep(h.Step(BandOf(262), h.Total() - 1)), -60)
        << "nothing of the sound before Clear is left in the window";
}

}  // namespace
