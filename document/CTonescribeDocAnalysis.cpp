// The spectrum analysis of each buffer: the document's arrays handed to the
// analysis library (analysis/Analysis.h), in the order transform, smoothing,
// peak search. Called by the frame drawers before they draw.
#include <algorithm>

#include "analysis/Analysis.h"
#include "document/CTonescribeDoc.h"

void CTonescribeDoc::ComputeSpectrum(const short* samples, int count) {
    const int n = samples == nullptr ? 0 : std::clamp(count, 0, kMaxSamples);
    if (n != m_nBitReverseSize) {
        BuildBitReverseTable(n);
    }
    m_binWidth = analysis::kSampleRate / n;
    m_nBins = n / 2;
    analysis::Transform(samples, n, m_bitReverse, m_real, m_imag, m_power);
    SmoothSpectrum();
    FindPeaks();
}

void CTonescribeDoc::BuildBitReverseTable(int n) {
    m_nBitReverseSize = analysis::BuildBitReverseTable(n, m_bitReverse);
}

void CTonescribeDoc::SmoothSpectrum() {
    analysis::SmoothSpectrum(m_power, m_nBins, m_smoothed, m_slope);
}

void CTonescribeDoc::FindPeaks() {
    m_nPeaks = analysis::FindPeaks(m_slope, m_smoothed, m_nBins, m_binWidth, m_nFilterWidth,
                                   m_peakFreq, m_peakAmp);
}
