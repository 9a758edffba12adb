// SoundFrames — a stream of samples (44100 Hz, signed 16-bit) cut into
// analysis frames kHop (1024) samples apart, each the kWindow (4096) samples
// that end where the frame falls due, and analysed as the window's
// spectrogram and the analyser's plot both show a recording:
//   - every frame, its band spectrum (BandSpectrum: Hann window, dBFS steps);
//   - every kPitchEvery-th frame (46 ms apart: the estimator costs six times
//     the spectrum, and a sung note moves more slowly), its pitch
//     (PitchEstimator), none where the window's RMS is below kPitchGateDb:
//     the pitch of an inaudible tail or of a converter's idle pattern is not
//     what a pupil heard; each estimate goes to a HeldNoteTracker, which
//     says when a held note ends.
//
// Where frames fall is the owner's choice, made once: the first is due
// after `firstSamples` samples, the next kHop after each, and the frames
// whose number leaves `pitchPhase` over kPitchEvery are the ones estimated.
// The window's history takes kHop and phase 1 (frame 4k + 3 is then exactly
// capture buffer k); the plot takes half a window and half a hop, so that a
// frame's window is centred on its own kHop samples, and phase 0.
//
// Add hands each frame, as it falls due, to the caller's `onFrame(const
// Frame&)`; a Frame and the arrays it points to live until Add returns.
// Nothing allocates after construction. Not thread-safe (FFTW plans, the
// estimator's arrays); one object per thread.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "analysis/BandSpectrum.h"
#include "analysis/HeldNoteTracker.h"
#include "analysis/PitchEstimator.h"

namespace analysis {

class SoundFrames {
  public:
    static constexpr int kHop = 1024;
    static constexpr int kWindow = BandSpectrum::kWindow;
    static constexpr int kPitchEvery = 2;
    static constexpr double kPitchGateDb = -60.0;

    struct Frame {
        long long index = 0;                         // from 0, the first frame due
        const short* window = nullptr;               // kWindow samples, oldest first
        const BandSpectrum::Bands* bands = nullptr;  // null without a spectrum
        bool estimated = false;                      // the pitch was estimated on this frame
        bool voiced = false;                         // ... and found
        double midi = 0.0;  // fractional MIDI number (A4 at TunedTo()), where voiced
        std::optional<HeldNoteTracker::Note> ended;  // the held note this estimate ends
    };

    // `spectrum` false: frames carry no band spectrum (bands null), for an
    // owner that wants the pitch and the notes alone, at a sixth less cost.
    SoundFrames(int firstSamples, int pitchPhase, bool spectrum = true);

    // Takes `count` samples (null: that many zeros, to let the last frames
    // of a recording fall due), handing each frame they complete to
    // `onFrame`.
    template <typename OnFrame>
    void Add(const short* samples, int count, OnFrame&& onFrame) {
        while (count > 0) {
            const int n = std::min(DueIn(), count);
            Slide(samples, n);
            if (samples != nullptr) {
                samples += n;
            }
            count -= n;
            if (DueIn() == 0) {
                onFrame(Analyse());
            }
        }
    }
    // After the last of `samples` samples taken: zeros until every frame
    // that holds one of them has fallen due (a recording's end).
    template <typename OnFrame>
    void Drain(long long samples, OnFrame&& onFrame) {
        while (m_next * kHop < samples) {
            Add(nullptr, DueIn(), onFrame);
        }
    }
    // Samples still to come before the next frame is due.
    int DueIn() const { return (m_next == 0 ? m_first : kHop) - m_pending; }
    // The number of the next frame to fall due.
    long long Next() const { return m_next; }
    // Whether frame `index` has its pitch estimated.
    bool Estimated(long long index) const { return index % kPitchEvery == m_phase; }

    // Ends the note being followed (a pause, or the end of a recording);
    // returns it if it was held.
    std::optional<HeldNoteTracker::Note> Finish() { return m_tracker.Finish(); }
    // The note being followed, if it holds so far.
    std::optional<HeldNoteTracker::Note> Holding() const { return m_tracker.Current(); }
    // Forgets everything, as just made (keeping its memory).
    void Clear();
    // The A4 (Hz) that pitches and held notes are numbered from: 440 unless
    // the owner tunes to another (kLowestA4Hz to kHighestA4Hz). A note
    // being followed is forgotten, as it was numbered from the old one.
    void TuneTo(double a4Hz);
    double TunedTo() const { return m_a4Hz; }
    // The bytes the framing holds beside its own object.
    static std::size_t Bytes();

  private:
    void Slide(const short* samples, int n);
    Frame Analyse();

    const int m_first;
    const int m_phase;
    const bool m_withSpectrum;
    std::vector<short> m_window;  // the last kWindow samples, zeros before the start
    int m_pending = 0;            // samples since the last frame fell due
    long long m_next = 0;
    BandSpectrum m_spectrum;
    BandSpectrum::Bands m_bands{};
    PitchEstimator m_pitch;
    HeldNoteTracker m_tracker{kPitchEvery};
    double m_a4Hz = 440.0;
};

}  // namespace analysis
