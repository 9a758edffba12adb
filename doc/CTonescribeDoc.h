// CTonescribeDoc — the one record that holds Tonescribe's whole running state.
//
// The user's settings, the capture device and its buffers, every array of the
// spectrum analysis, the peak table and the drawing resources all live here.
// The analysis of a buffer is a sequence of methods of this class, defined in
// analysis/ (one file per stage):
//
//   ComputeSpectrum(samples, n)   transform + power, then the two below
//     SmoothSpectrum()            3-point smoothing and central slope
//     FindPeaks()                 the peak table
//
// Units and scaling
//   Samples are signed 16-bit at 44100 per second. A transform of n samples
//   gives m_nBins = n / 2 bins of m_binWidth = 44100 / n Hz each. Power is the
//   squared magnitude times 1e-8, not divided by n (a full-scale sine on a bin
//   of a 4096-sample buffer reaches about 4.5e7). Peak frequencies are in Hz,
//   strengths in the same power units as m_smoothed.
//
// Capacity
//   Every array holds kMaxSamples (4096) entries, the largest buffer the
//   capture delivers. Counts above that are analysed as their first 4096
//   samples, negative counts as 0; nothing is ever read or written beyond the
//   arrays, and no call allocates.
//
// Threads
//   User-interface thread only. The object is large (about 300 KiB): create
//   it on the heap.
#pragma once

#include "platform/framework/AfxTypes.h"

class CTonescribeDoc {
  public:
    static constexpr int kMaxSamples = 4096;  // capacity of every array
    static constexpr int kMaxPeaks = 100;     // rows the peak search may fill

    CTonescribeDoc();
    CTonescribeDoc(const CTonescribeDoc&) = delete;
    CTonescribeDoc& operator=(const CTonescribeDoc&) = delete;
    virtual ~CTonescribeDoc();

    // Analyses `count` samples read in place from `samples` (which may be null
    // only when count <= 0): rebuilds the bit-reversal table when the count
    // changed, transforms, fills m_power, m_binWidth and m_nBins, then runs
    // SmoothSpectrum() and FindPeaks(). A count that is not a power of two is
    // processed without error but does not give a spectrum of the samples:
    // the last butterflies reach the entries up to the next power of two,
    // which still hold what the previous transform left there.
    void ComputeSpectrum(const short* samples, int count);

    // Fills entries 0..n-1 of m_bitReverse and sets m_nBitReverseSize to n.
    // For n a power of two, entry i is i with its log2(n) low bits reversed.
    void BuildBitReverseTable(int n);

    // m_smoothed and m_slope from m_power over m_nBins bins.
    void SmoothSpectrum();

    // Rebuilds the peak table (m_nPeaks, m_peakFreq, m_peakAmp) from m_slope,
    // m_smoothed, m_binWidth and m_nBins.
    void FindPeaks();

    // Fields, in declaration order. Integers are 32-bit signed, flags (m_b*)
    // hold 0 or 1, doubles are IEEE 64-bit.
    int m_nPeaks;                    // valid rows of the peak table, 0..100
    int m_nBufferBlocks;             // capture buffer length in 4096-byte blocks
    int m_nTimebase;                 // 0: 2.5 ms per division, 1: 250 us
    BYTE m_bShowLabels;              // read-outs and peak labels drawn
    BYTE m_bGeneratorOn;             // signal generator playing
    int m_nGenFrequency;             // Hz, 10..22000
    signed char m_nGenVolume;        // 0..100
    double m_peakFreq[kMaxSamples];  // Hz, rising
    double m_peakAmp[kMaxSamples];   // smoothed power of the two bins around the peak
    double m_smoothed[kMaxSamples];  // smoothed power per bin
    double m_slope[kMaxSamples];     // central difference of the power per bin
    int m_nFilterWidth;              // smoothing width and margin of the peak scan
    BYTE m_bRecording;               // capture running
    int m_bitReverse[kMaxSamples];   // source sample of each transform position
    double m_binWidth;               // Hz per bin of the last transform
    double m_power[kMaxSamples];     // power per bin of the last transform
    double m_imag[kMaxSamples];      // transform work array, imaginary parts
    double m_real[kMaxSamples];      // transform work array, real parts
    int m_nDisplayMode;              // 0 oscilloscope, 1 Fourier
    int m_nBins;                     // bins of the last transform
    int m_nBitReverseSize;           // size m_bitReverse was built for; 0: none yet
};
