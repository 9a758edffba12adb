// PitchEstimator — the pitch the ear hears in one buffer, by YIN (de Cheveigné
// and Kawahara, 2002): the period at which the sound best repeats itself,
// whatever its level and however weak (or missing) its fundamental.
//
// For a buffer x of N samples (44100 Hz) and each lag t from 2 to N/2:
//   d(t)  = mean over j < N - t of (x[j] - x[j + t])^2, computed from the
//           autocorrelation (FFTW, 2N points) and running sums of squares;
//   d'(t) = d(t) t / sum_{k=1..t} d(k), the cumulative mean normalised
//           difference (1 on average, near 0 at a period).
// The period is the first lag whose d' falls below kThreshold, followed down
// to its local minimum (or, when none does, the lowest d'); when twice or
// three times that lag repeats kOctaveEvidence (8) times better, the sound
// has a weak fundamental and that longer lag is the period (an oboe whose
// fundamental is 20 dB down nearly repeats at half its period), unless no
// partial stands out at its frequency while one does at the first dip's (a
// clean tone repeats at three times its period about as well as at it, and
// now and then better by chance). The period is refined by a parabola
// through its neighbours. Voiced when its d' is below kVoicedBelow;
// confidence = 1 - d', clipped to 0..1. A buffer that is not, but whose
// middle half is (speech glides a tone in a buffer's 93 ms; the middle half
// a quarter as far), has the middle half's pitch and confidence, placed and
// checked on the middle half as below. Noise is unvoiced; silence, and a
// constant that wobbles by at most a step (a DC offset), is silent: neither
// pitch nor confidence.
//
// On a voiced buffer the pitch is then refined on the spectrum (Blackman-
// Harris window of period 4096, 8192 points, made from the transform the
// autocorrelation already took): the strongest of its first eight harmonics
// is refined between bins (RefineFrequency), and the pitch is the highest
// fundamental of which it and every partial within 40 dB of it are
// harmonics (a period of a few samples is first found at a multiple of
// itself; a fundamental 30 dB down still stands out and holds the octave).
// This gives a steady tone to a small fraction of a cent. Where no such
// fundamental fits (an ensemble's detuned voices, an inharmonic or noisy
// sound, a vibrato's smeared partials), the period's own frequency is the
// pitch: steadier there than any one partial, within a cent or two on a
// steady note; or, where the sound repeats better an octave below it and
// has a partial there within 20 dB of the strongest, that octave (a reed
// whose second harmonic outweighs its fundamental, under a vibrato).
//
// A pitch with no partial of its own (none within 30 dB of the strongest)
// is checked: across a change of note (or where one note's release sounds
// under the next) a buffer repeats only at a period common to both notes
// (a major third makes the C two octaves below), whose harmonics 2 to 5
// are not all there, as a missing fundamental's are; and each half that
// has a pitch must have that one. If not, there is no pitch. A buffer
// across two notes therefore has one of them, or none.
//
// Samples are signed 16-bit at kSampleRate (44100). FFTW does the
// transforms (two of 8192 points a voiced buffer: most of its cost, about
// 35 us a buffer on a 2.1 GHz core); no Qt, no sound library. An object
// serves one thread at a time (its arrays are its own); objects on any
// threads share two FFTW plans, made once for the process.
#pragma once

#include <optional>

namespace analysis {

class PitchEstimator {
  public:
    static constexpr double kThreshold = 0.15;
    static constexpr double kVoicedBelow = 0.3;
    static constexpr int kMaxSamples = 4096;

    struct Pitch {
        std::optional<double> hz;          // Hz, finite and positive; none: unvoiced,
                                           // silent, too short, or not placed
        std::optional<double> confidence;  // 0..1; none: silent or too short
    };

    PitchEstimator();
    ~PitchEstimator();
    PitchEstimator(const PitchEstimator&) = delete;
    PitchEstimator& operator=(const PitchEstimator&) = delete;

    // The pitch of `count` (at most kMaxSamples, at least 256) samples.
    // `strongestHz`, when known, is their strongest component already
    // refined (RefineFrequency from the strongest bin): taken as is where it
    // is the harmonic to refine, which saves refining it twice.
    Pitch Estimate(const short* samples, int count, std::optional<double> strongestHz = {});
    // The same for samples whose RMS reaches `gateDbfs`; quieter ones have no
    // pitch (the pictures' gate: the pitch of an inaudible reverberation
    // tail, or of a converter's idle pattern, is not what was heard).
    Pitch EstimateAbove(const short* samples, int count, double gateDbfs);

  private:
    // YIN's d' of the samples over lags 0 .. count/2, into the plans'
    // `normalised`; false for silence or a constant.
    bool Difference(const short* samples, int count);
    // The first lag whose d' falls below kThreshold, followed down to its
    // local minimum; 0 when none does.
    int FirstDip(int maxLag) const;
    // The period in whole lags from d' (see above), the first dip it was
    // found from (the same lag unless a longer one repeats kOctaveEvidence
    // better), and how clearly the sound repeats: d' at the period, or the
    // lowest d' of all where that is lower (no dip passed the threshold, and
    // a shorter lag nearly as low was taken for the period).
    struct Lags {
        int period;
        int firstDip;
        double dip;
    };
    Lags BestLag(int maxLag) const;
    // A buffer that does not repeat as a whole (`whole`, unvoiced): the
    // pitch of its middle half where that repeats clearly, else `whole`.
    Pitch Middle(const short* samples, int count, Pitch whole);
    // The period, in samples, at the whole lag `lag` of the plans' d',
    // refined by a parabola through its neighbours.
    double Period(int lag) const;
    // Whether a partial that stands out in the windowed spectrum, at most
    // `withinDb` below its strongest, lies within `share` of `hz` (or three
    // bins of 8192 points, where that is further).
    bool PartialNear(double hz, double withinDb = 40.0, double share = 0.03) const;
    // Whether `hz`, placed on the spectrum of these samples (the plans'
    // peaks), is a pitch they have rather than one two notes share (see
    // Estimate). Overwrites the plans.
    bool Stands(const short* samples, int count, double hz);
    // Whether harmonics 2 to 5 of `hz` (those below the Nyquist frequency)
    // each stand out in the windowed spectrum, within 30 dB of its strongest.
    bool LowHarmonicsStandOut(double hz) const;
    // Whether each half of the samples that has a pitch of its own has `hz`
    // (or, `orOctaveUp`, twice `hz`: a weak fundamental's half may first
    // repeat at half its period; see Estimate). Overwrites the plans.
    bool HalvesAgree(const short* samples, int count, double hz, bool orOctaveUp);
    // The windowed power of a buffer shorter than kMaxSamples into the
    // plans' `power`.
    void WindowedPowerDirect(const short* samples, int count);
    // `hz` from the period, checked and refined on the windowed spectrum.
    double OnTheSpectrum(const short* samples, int count, double hz,
                         std::optional<double> strongestHz);

    struct Plans;
    Plans* m_plans;
};

}  // namespace analysis
