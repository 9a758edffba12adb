// FrequencyRefinement — the frequency of a spectral maximum between the
// bins of a transform: where near `guess` Hz the Blackman-Harris-windowed
// spectrum of the samples peaks, found by Newton's method on its log power
// (its slope and bend at each step from one pass over the samples; two or
// three steps, each limited to a bin, all within 1.5 bins of the guess).
// Within 0.001 Hz for a steady sine from 40 Hz to 16 kHz in a 4096-sample
// buffer; the same bits on any processor (the hot loop is cloned for AVX2,
// with the products and sums in the same order). About 6 us a buffer.
//
// Samples are signed 16-bit at kSampleRate; `binWidth` is the transform's
// bin in Hz (the unit of the steps' limits). The result lies in 0 ..
// kSampleRate / 2. Plain C++; any thread (scratch buffers per thread).
#pragma once

namespace analysis {

double RefineFrequency(const short* samples, int count, double guess, double binWidth);

}  // namespace analysis
