// BufferAnalysis — the whole analysis of one buffer at a time, with arrays of its
// own: for callers that keep no record of their own (the command-line
// analyser, the benchmarks, the tests). The application's document runs the
// same steps over its own fields.
//
// Compute(samples, count) does what the application does with every buffer,
// by the same routine (AnalyseBuffer): rebuilds the bit-reversal table when
// the count differs from the last one (and only then), transforms, and fills
// the power, the smoothed series and slope, and the peak table, with a
// smoothing margin of kMargin bins. Counts are clamped to 0..kMaxSamples, and
// a null `samples` counts as 0 samples.
// Units, scaling and what a count that is not a power of two does: see
// Analysis.h. About 200 KiB; allocate it on the heap. One thread at
// a time.
#pragma once

#include "analysis/Analysis.h"
#include "analysis/BufferSteps.h"

namespace analysis {

struct BufferAnalysis {
    static constexpr int kMargin = 3;  // the application's smoothing width

    void Compute(const short* samples, int count);

    // The steps Compute takes (analysis/BufferSteps.h).
    int BitReverseSize() const { return bitReverseSize; }
    void BuildBitReverseTable(int n);
    TransformArrays Arrays() { return {bitReverse, re, im, power, bins, binWidth}; }
    void SmoothSpectrum();
    void FindPeaks();

    int bitReverse[kMaxSamples] = {};
    int bitReverseSize = 0;  // count the table was built for; 0: none yet
    double re[kMaxSamples] = {};
    double im[kMaxSamples] = {};
    double power[kMaxSamples] = {};
    double smoothed[kMaxSamples] = {};
    double slope[kMaxSamples] = {};
    double peakFreq[kMaxPeaks] = {};  // Hz, rising
    double peakAmp[kMaxPeaks] = {};
    int bins = 0;
    double binWidth = 0.0;  // Hz per bin
    int peaks = 0;
};

}  // namespace analysis
