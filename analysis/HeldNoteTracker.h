// HeldNoteTracker — which notes a sequence of pitch estimates holds, as a
// teacher would name them: consecutive voiced estimates within
// kHoldSemitones of one equal-tempered note (A4 = 440 Hz), with gaps of at
// most kGapFrames frames, over at least kMinNoteFrames frames, whose
// cycle-averaged pitch stays within kHeldSpreadCents over at least
// kHeldCycles averages, and whose trend (the straight line that fits its
// estimates best) moves at most kHeldTrendCents from its start to its end:
// a glide passing through a note, however slowly, does not hold it, while a
// vibrato, which swings about its note, does.
//
// A held note's cents are the median of the pitch averaged over
// kCycleEstimates estimates (one cycle of a singer's vibrato at the
// analyser's spacing), so that vibrato averages out (a median of single
// estimates would land anywhere within it: a vibrato spends least time at its
// centre) and a scoop into the note does not pull it. The median comes from
// a histogram in tenths of a cent, so a note held for an hour costs no more.
//
// Frames are numbered by the caller (the analyser's and the window's
// spectrogram: 1024 samples apart); estimates come every `estimateEvery`
// frames. Nothing allocates after construction. One thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace analysis {

class HeldNoteTracker {
  public:
    static constexpr double kHoldSemitones = 0.6;
    static constexpr int kGapFrames = 4;
    static constexpr int kMinNoteFrames = 7;
    static constexpr int kCycleEstimates = 4;
    // A held note's cycle-averaged pitch spreads over at most this (its
    // middle four fifths): a glide through a note does not hold it.
    static constexpr double kHeldSpreadCents = 60.0;
    // ... over at least this many cycle averages.
    static constexpr int kHeldCycles = 3;
    // A held note's trend moves at most this from its first estimate to its
    // last (a glide moves the whole width of the note it passes through,
    // 100 cents and more; a vibrato of +-50 cents at 4 to 7 Hz, over 0.4 s
    // or more, under half of this).
    static constexpr double kHeldTrendCents = 50.0;
    // Neighbouring estimates further than this from each other are a change
    // of note: pictures break the pitch line there rather than draw a dive.
    static constexpr double kJoinSemitones = 0.75;

    struct Note {
        long long startFrame = 0;  // its first estimate's frame
        long long endFrame = 0;    // the frame after its last estimate's span
        int midi = 0;              // 69 is A4
        double cents = 0.0;        // median distance from the note, -60..+60
    };

    explicit HeldNoteTracker(int estimateEvery);

    // The estimate of frame `frame` (frames rising): voiced at `midi`
    // (fractional MIDI number), or not. Returns the held note it ends, if any.
    std::optional<Note> Take(long long frame, bool voiced, double midi);
    // Ends the note being followed; returns it if it was held.
    std::optional<Note> Finish();
    // The note being followed, if it holds so far (a live display's
    // current note); its end is the frame after its last voiced estimate.
    std::optional<Note> Current() const;
    // Forgets the note being followed (a pause: what follows is not its
    // continuation).
    void Reset();
    // The bytes a tracker holds beside its own object (its histogram).
    static std::size_t Bytes();

  private:
    std::optional<Note> Held() const;
    void CountCents(double cents);
    // The cents below which `share` of the cycle averages lie.
    double CentsAt(double share) const;

    const int m_every;
    bool m_holding = false;
    int m_noteMidi = 0;
    long long m_noteStart = 0;   // frame
    long long m_lastVoiced = 0;  // frame
    // Cycle-averaged cents from the note, in tenths from -kHoldSemitones up.
    std::vector<uint32_t> m_centsCount;
    long long m_centsTotal = 0;
    // The straight line through the note's voiced estimates: sums of the
    // frames since its start (x) and the cents from the note (y). O(1) for
    // a note of any length.
    struct Trend {
        double n = 0, x = 0, xx = 0, y = 0, xy = 0;
        void Add(double frame, double cents);
        // How far the fitted line moves over `frames`, in cents.
        double Across(double frames) const;
    };
    Trend m_trend;
    // The cents of the last kCycleEstimates voiced estimates, for the average.
    std::array<double, kCycleEstimates> m_recent{};
    int m_recentCount = 0;
};

}  // namespace analysis
