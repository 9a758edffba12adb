// Which notes a run of pitch estimates holds: the spectrogram's labels and
// the plot's are only as right as this.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/HeldNoteTracker.h"

namespace {

using analysis::HeldNoteTracker;

constexpr int kEvery = 2;  // frames between estimates, as both pictures take them
constexpr double kFrameSeconds = 1024.0 / 44100.0;

// Where estimate i falls, in seconds; a frequency as a MIDI number.
double Seconds(int i) {
    return i * kEvery * kFrameSeconds;
}
double MidiOf(double hz) {
    return 69.0 + 12.0 * std::log2(hz / 440.0);
}

struct Expected {
    int midi;
    double cents;
    long long startFrame;
    long long endFrame;  // -1: not checked
};

struct Performance {
    const char* name;
    int estimates;
    // Estimate i's pitch as a fractional MIDI number; none: unvoiced.
    std::function<std::optional<double>(int i)> pitch;
    std::vector<Expected> notes;
    double centsTolerance;
};

void PrintTo(const Performance& p, std::ostream* out) {
    *out << p.name;
}

std::vector<HeldNoteTracker::Note> Play(const Performance& p) {
    HeldNoteTracker tracker(kEvery);
    std::vector<HeldNoteTracker::Note> notes;
    for (int i = 0; i < p.estimates; ++i) {
        const std::optional<double> midi = p.pitch(i);
        if (auto ended = tracker.Take(static_cast<long long>(i) * kEvery, midi.has_value(),
                                      midi.value_or(0.0))) {
            notes.push_back(*ended);
        }
    }
    if (auto last = tracker.Finish()) {
        notes.push_back(*last);
    }
    return notes;
}

const Performance kPerformances[] = {
    {"a_steady_a4", 30, [](int) { return 69.0; }, {{69, 0.0, 0, 60}}, 0.5},
    {"twenty_cents_sharp", 30, [](int) { return 69.2; }, {{69, 20.0, 0, 60}}, 0.5},
    {"a_singers_vibrato_averages_out",
     60,
     [](int i) { return 69.0 + 0.4 * std::sin(2 * M_PI * 5.4 * i * kEvery * kFrameSeconds); },
     {{69, 0.0, 0, 120}},
     6.0},
    {"shorter_than_a_note_is_none", 3, [](int) { return 69.0; }, {}, 0},
    {"one_silent_estimate_is_the_same_note",
     30,
     [](int i) { return i == 15 ? std::nullopt : std::optional<double>(69.0); },
     {{69, 0.0, 0, 60}},
     0.5},
    {"a_rest_ends_the_note",
     30,
     [](int i) { return i >= 12 && i < 16 ? std::nullopt : std::optional<double>(69.0); },
     {{69, 0.0, 0, 24}, {69, 0.0, 32, 60}},
     0.5},
    {"a_change_of_note_ends_the_first",
     40,
     [](int i) { return i < 20 ? 69.0 : 72.0; },
     {{69, 0.0, 0, 40}, {72, 0.0, 40, 80}},
     0.5},
    {"a_fast_glide_holds_nothing", 40, [](int i) { return 57.0 + 0.5 * i; }, {}, 0},
    // sox's "synth 4 sine 220:880", linear in Hz: 3.4 semitones a second at
    // its top, where its cycle averages stay close enough to look held.
    {"a_glide_as_sox_sweeps_it",
     86,
     [](int i) { return MidiOf(220.0 + 660.0 * Seconds(i) / 4.0); },
     {},
     0},
    {"a_slow_glide_holds_nothing",
     172,
     [](int i) { return MidiOf(220.0 * std::exp2(2.0 * Seconds(i) / 8.0)); },
     {},
     0},
    {"a_wide_slow_vibrato_is_held",
     30,
     [](int i) { return 69.0 + 0.5 * std::sin(2 * M_PI * 4.0 * Seconds(i)); },
     {{69, 0.0, 0, 60}},
     8.0},
    {"a_wide_quick_vibrato_is_held",
     30,
     [](int i) { return 62.0 + 0.5 * std::sin(2 * M_PI * 7.0 * Seconds(i) + 1.0); },
     {{62, 0.0, 0, 60}},
     8.0},
    {"silence_holds_nothing", 40, [](int) { return std::nullopt; }, {}, 0},
};

class HeldNotes : public testing::TestWithParam<Performance> {};

TEST_P(HeldNotes, AreTheOnesPlayed) {
    const Performance& p = GetParam();
    const std::vector<HeldNoteTracker::Note> notes = Play(p);
    ASSERT_EQ(notes.size(), p.notes.size());
    for (std::size_t k = 0; k < notes.size(); ++k) {
        SCOPED_TRACE("note " + std::to_string(k));
        EXPECT_EQ(notes[k].midi, p.notes[k].midi);
        EXPECT_NEAR(notes[k].cents, p.notes[k].cents, p.centsTolerance);
        EXPECT_EQ(notes[k].startFrame, p.notes[k].startFrame);
        EXPECT_EQ(notes[k].endFrame, p.notes[k].endFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Performances, HeldNotes, testing::ValuesIn(kPerformances),
                         [](const testing::TestParamInfo<Performance>& info) {
                             return std::string(info.param.name);
                         });

// A live display asks for the note while it is held: Current gives it as
// far as it goes, and a reset (a pause) forgets it without naming it.
TEST(HeldNoteTrackerNow, CurrentFollowsTheNoteAndAResetForgetsIt) {
    HeldNoteTracker tracker(kEvery);
    for (int i = 0; i < 10; ++i) {
        ASSERT_FALSE(tracker.Take(i * kEvery, true, 64.0).has_value());
    }
    const std::optional<HeldNoteTracker::Note> now = tracker.Current();
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->midi, 64);
    EXPECT_EQ(now->endFrame, 10 * kEvery);
    tracker.Reset();
    EXPECT_FALSE(tracker.Current().has_value());
    EXPECT_FALSE(tracker.Finish().has_value());
}

}  // namespace
