/*
 * Runs the analysis functions over one object's own arrays: Compute passes the object to
 * AnalyseBuffer, which calls the other methods back in order, smoothing before peaks.
 */
#include "analysis/BufferAnalysis.h"

namespace analysis {

void BufferAnalysis::Compute(const short* samples, int count) {
    AnalyseBuffer(*this, samples, count);
}

void BufferAnalysis::BuildBitReverseTable(int n) {
    bitReverseSize = analysis::BuildBitReverseTable(n, bitReverse);
}

void BufferAnalysis::SmoothSpectrum() {
    analysis::SmoothSpectrum(power, bins, smoothed, slope);
}

void BufferAnalysis::FindPeaks() {
    peaks = analysis::FindPeaks(slope, smoothed, bins, binWidth, kMargin, peakFreq, peakAmp);
}

}  // namespace analysis
