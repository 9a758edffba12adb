// FrameMeasures — numbers a teacher can explain, for one buffer, beside the
// application's own read-outs (which they do not change). The analyser prints
// them and the window's tuner and descriptions show them, so both give the
// same numbers for the same buffer:
//
//   frequency_hz  the strongest component's frequency, refined between bins
//                 (analysis::RefineFrequency) from the strongest bin of the
//                 application's power spectrum; within 0.1 Hz for a steady
//                 sine from 40 Hz to 16 kHz.
//   pitch_hz      the pitch the ear hears where the sound has one
//                 (analysis::PitchEstimator: the period the sound repeats at, refined
//                 on its strongest harmonic), at any level and with a weak or
//                 missing fundamental; none for silence and noise.
//   pitch_confidence  how clearly the sound repeats, 0 to 1 (1 - YIN's d').
//   note, cents   the nearest equal-tempered note (A4 = 440 Hz unless the
//                 caller tunes to another), as in "A4", and how far the
//                 pitch lies from it, -50 to +50 cents; or, where the
//                 buffer before had a note and this pitch lies within
//                 HeldNoteTracker::kHoldSemitones (60 cents) of it, that
//                 note still: a vibrato of +-50 cents swings a buffer's pitch
//                 past the middle between two notes, and the note held is
//                 not the neighbour it touches.
//   peak_dbfs     20 log10(max |x| / 32768);
//   rms_dbfs      20 log10(rms / 32768): 0 dBFS is a full-scale square, a
//                 full-scale sine has -3.01 dBFS. Silence has neither.
//
// A buffer shorter than kFullBuffer (a recording's last) has its levels but
// no frequency, pitch or note: its spectrum is not one the refinement can
// start from (it could land a dozen bins off), and a wrong number is worse
// than none.
//
// Plain C++ over plain arrays; any thread, one object per thread.
#pragma once

#include <optional>
#include <string>

#include "analysis/PitchEstimator.h"

namespace analysis {

struct FrameMeasures {
    static constexpr int kFullBuffer = 4096;

    std::optional<double> frequencyHz;
    std::optional<double> pitchHz;
    std::optional<double> pitchConfidence;
    std::string note;  // empty without a pitch
    long midi = 0;     // the note's MIDI number, with a note
    std::optional<double> cents;
    std::optional<double> peakDbfs;
    std::optional<double> rmsDbfs;

    // `samples`: `count` samples at 44100 Hz; `power`: the application's
    // power spectrum of them over `bins` bins of `binWidth` Hz; `peakFreq`:
    // its peak table (`peaks` rows, Hz, rising).
    // `pitch` estimates the pitch; notes are named with A4 at `a4Hz`;
    // `before`, when given, is the measures of the buffer before (see note).
    static FrameMeasures Measure(const short* samples, int count, const double* power, int bins,
                                 double binWidth, PitchEstimator& pitch, double a4Hz = 440.0,
                                 const FrameMeasures* before = nullptr);
};

}  // namespace analysis
