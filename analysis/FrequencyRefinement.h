// FrequencyRefinement — the frequency of a spectral maximum between the
// bins of a transform: where near `guess` Hz the Blackman-Harris-windowed
// spectrum of the samples peaks, found by three ever finer parabolas through
// its log power (one bin apart, then a tenth, then a hundredth). Within 0.1
// Hz for a steady sine from 40 Hz to 16 kHz in a 4096-sample buffer; the
// same bits on any processor (the hot loop is cloned for AVX2, with the
// products and sums in the same order).
//
// Samples are signed 16-bit at kSampleRate; `binWidth` is the transform's
// bin in Hz (the first parabola's spacing). The result lies in 0 ..
// kSampleRate / 2. Plain C++; any thread (a scratch buffer per thread).
#pragma once

namespace analysis {

double RefineFrequency(const short* samples, int count, double guess, double binWidth);

}  // namespace analysis
