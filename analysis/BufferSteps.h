// AnalyseBuffer — the order of one buffer's analysis, written once for the
// two owners of its arrays: the application's document (CTonescribeDoc,
// whose fields and methods the steps are) and BufferAnalysis (the
// analyser's, the benchmarks', the tests'). The owner provides
//   int BitReverseSize() const;       the size its table was built for
//   void BuildBitReverseTable(int n);
//   TransformArrays Arrays();         where the transform writes
//   void SmoothSpectrum();            over the power just written
//   void FindPeaks();                 over the smoothed series
// and AnalyseBuffer clamps the count to 0..kMaxSamples (a null `samples`
// counts as none), rebuilds the table only when the count changed,
// transforms, sets the bins and their width, smooths and finds the peaks:
// one call leaves the whole analysis of the buffer in the owner. Units and
// what a count that is not a power of two does: analysis/Analysis.h. The
// owner's thread.
#pragma once

#include <algorithm>

#include "analysis/Analysis.h"

namespace analysis {

// The arrays one transform writes (kMaxSamples entries each) and the bins
// it leaves: the owner's.
struct TransformArrays {
    const int* bitReverse;
    double* re;
    double* im;
    double* power;
    int& bins;
    double& binWidth;
};

template <typename Owner>
void AnalyseBuffer(Owner& owner, const short* samples, int count) {
    const int n = samples == nullptr ? 0 : std::clamp(count, 0, kMaxSamples);
    if (n != owner.BitReverseSize()) {
        owner.BuildBitReverseTable(n);
    }
    const TransformArrays a = owner.Arrays();
    a.binWidth = kSampleRate / n;
    a.bins = n / 2;
    Transform(samples, n, a.bitReverse, a.re, a.im, a.power);
    owner.SmoothSpectrum();
    owner.FindPeaks();
}

}  // namespace analysis
