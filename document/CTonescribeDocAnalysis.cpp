// The spectrum analysis of each buffer: the document's arrays handed to the
// analysis library (analysis/Analysis.h), in the order transform, smoothing,
// peak search. Called by the frame drawers before they draw.
#include "analysis/Analysis.h"
#include "analysis/BufferSteps.h"
#include "document/CTonescribeDoc.h"

// The steps in their order are analysis::AnalyseBuffer's, which the
// analyser's BufferAnalysis takes too: table, transform, SmoothSpectrum(),
// FindPeaks().
void CTonescribeDoc::ComputeSpectrum(const short* samples, int count) {
    analysis::AnalyseBuffer(*this, samples, count);
}

analysis::TransformArrays CTonescribeDoc::Arrays() {
    return {m_bitReverse, m_real, m_imag, m_power, m_nBins, m_binWidth};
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
