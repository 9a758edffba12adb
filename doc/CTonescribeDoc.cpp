#include "doc/CTonescribeDoc.h"

// The analysis arrays start zeroed: nothing reads them before a transform
// writes them, but zero keeps a debugger's view and a sanitizer quiet.
CTonescribeDoc::CTonescribeDoc()
    : m_nPeaks(0),
      m_nBufferBlocks(2),
      m_nTimebase(0),
      m_bShowLabels(1),
      m_bGeneratorOn(0),
      m_nGenFrequency(220),
      m_nGenVolume(20),
      m_peakFreq{},
      m_peakAmp{},
      m_smoothed{},
      m_slope{},
      m_nFilterWidth(3),
      m_bRecording(0),
      m_bitReverse{},
      m_binWidth(0.0),
      m_power{},
      m_imag{},
      m_real{},
      m_nDisplayMode(0),
      m_nBins(0),
      m_nBitReverseSize(0) {}

CTonescribeDoc::~CTonescribeDoc() = default;
