/*
 * Runs the analysis steps over the object's own arrays, each step reading what the one before it
 * wrote, so their order is fixed.
 */
#include "analysis/BufferAnalysis.h"

#include <algorithm>

namespace analysis {

void BufferAnalysis::Compute(const short* samples, int count) {
    const int n = samples == nullptr ? 0 : std::clamp(count, 0, kMaxSamples);
    if (n != bitReverseSize) {
        bitReverseSize = BuildBitReverseTable(n, bitReverse);
    }
    // 4096 samples give about 10.77 Hz a bin over 2048 bins.
    binWidth = kSampleRate / n;
    bins = n / 2;
    Transform(samples, n, bitReverse, re, im, power);
    SmoothSpectrum(power, bins, smoothed, slope);
    peaks = FindPeaks(slope, smoothed, bins, binWidth, kMargin, peakFreq, peakAmp);
}

}  // namespace analysis
