// Analysis — the spectrum of one captured buffer, its smoothing and
// slope, and its peaks: plain functions over plain arrays, with no Qt, no
// sound library and no framework type, so that the application, the
// command-line analyser, the benchmarks and the tests all run the same code.
//
// The steps, in the order the application runs them on every buffer:
//
//   int table[kMaxSamples];
//   const int size = BuildBitReverseTable(n, table);   // when n changed
//   Transform(samples, n, table, re, im, power);        // n / 2 bins of power
//   SmoothSpectrum(power, n / 2, smoothed, slope);
//   const int peaks = FindPeaks(slope, smoothed, n / 2, kSampleRate / n, 3,
//                               peakFreq, peakAmp);
//
// Units and scaling
//   Samples are signed 16-bit at kSampleRate (44100) per second. A transform
//   of n samples gives n / 2 bins; bin k stands for k * 44100 / n Hz. The
//   transform is unnormalised with the positive exponent (bin k of a sum of
//   x[t] e^{+2 pi i k t / n}); power is (im^2 + re^2) * 1e-8, not divided by
//   n, so a full-scale sine on a bin of a 4096-sample buffer reaches about
//   4.5e7. Peak frequencies are in Hz, strengths in the power units of the
//   smoothed series.
//
// Capacity
//   Every array holds kMaxSamples (4096) entries; counts are clamped to
//   0..kMaxSamples and bins to 0..kMaxSamples, so nothing is read or written
//   beyond them. The peak arrays receive at most kMaxPeaks rows. No call
//   allocates or keeps state between calls, except a table of twiddle
//   factors built once per process on first use (thread-safe).
//
// A count that is not a power of two
//   is processed without error but does not give a spectrum of the samples:
//   the bit-reversal table is then not a permutation, and the last butterflies
//   of a stage reach the entries of re and im up to the next power of two,
//   which still hold what the previous transform left there. The results are
//   exactly those of the plain radix-2 triple loop run on the same arrays.
//
// Numbers
//   IEEE doubles, every product and sum in the order the algorithm writes it.
//   Build with -ffp-contract=off: a fused multiply-add would change the bits
//   and can move a peak. Results are the same bits with or without AVX2.
//
// Threads
//   Every function is reentrant: any thread, on arrays no other thread is
//   writing.
#pragma once

namespace analysis {

inline constexpr int kMaxSamples = 4096;  // capacity of every array
inline constexpr int kMaxPeaks = 100;     // rows FindPeaks may fill
inline constexpr double kSampleRate = 44100.0;

// Fills entries 0..n-1 of `table` (n clamped to 0..kMaxSamples) and returns
// that n. For n a power of two, entry i is i with its log2(n) low bits
// reversed: the sample the transform loads into position i.
int BuildBitReverseTable(int n, int* table);

// Transforms `n` samples (n in 1..kMaxSamples; `table` built for n) in place
// over `re` and `im`, loading sample table[i] into position i, then writes
// the power of bins 0..n/2-1 into `power`. Nothing beyond bin n/2-1 of
// `power` is written.
void Transform(const short* samples, int n, const int* table, double* re, double* im,
               double* power);

// Three-point smoothing (0.1, 0.8, 0.1) and central slope (-0.5, 0, 0.5) of
// `power` over `bins` bins, both taken from the raw power; the first and last
// bins keep their power and get a slope of 0. Nothing beyond bin bins-1 is
// written.
void SmoothSpectrum(const double* power, int bins, double* smoothed, double* slope);

// The peak table of a smoothed spectrum: walks of up to five bins from every
// third bin in [margin, bins - margin) climb the slope to a sign change from
// positive to negative, placed between its two bins by the ratio of their
// truncated slopes. A candidate is kept when it lies more than 1 Hz above the
// last peak kept, its strength (the smoothed power of its two bins) exceeds
// 50000, and it is no harmonic (within 2 %) of a stronger peak kept earlier.
// Writes the rows to `peakFreq` (Hz, rising) and `peakAmp` and returns their
// number, 0..kMaxPeaks.
int FindPeaks(const double* slope, const double* smoothed, int bins, double binWidth, int margin,
              double* peakFreq, double* peakAmp);

}  // namespace analysis
