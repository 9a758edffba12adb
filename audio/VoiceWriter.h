// VoiceWriter — writes the samples of a voice (audio/Voice.h) for a looping
// buffer: 16-bit mono at 44100 Hz, kLoopSamples (10 s) long, so that every
// frequency in tenths of a hertz fits a whole number of cycles and the loop
// has no seam. Its peak is volume * 256 (the 8-bit cosine's at the same
// volume, 0 to 100), shared by the two tones where there are beats.
//
//   square, triangle, sawtooth  band-limited: their Fourier series (odd
//       partials at 1/n; odd partials at 1/n^2 with alternating sign; every
//       partial at 1/n) up to the last partial below 22050 Hz, so nothing
//       folds back from above the Nyquist frequency; read from a table of
//       one cycle (linear interpolation between 16384 points).
//   white noise  uniform, the same every time (a fixed seed).
//   pink noise  the white noise through a filter falling 3 dB an octave
//       (within 0.5 dB from 10 Hz to 20 kHz), run over the loop twice so
//       that the end meets the start.
//   sweep  a sine from the frequency up two octaves (at most to 20 kHz)
//       in 5 s, exponentially, and back in 5 s; its rate stretched by less
//       than a cycle in the loop so that the loop ends on a whole cycle.
//
// Each sample is stored once, as one atomic 16-bit store: the device may read
// the buffer while it is rewritten (platform/winmm/WaveOutDevice.h reads a
// whole sample at a time; a pass mixes old and new, never tears a sample).
// Keeps the last cycle table it made (64 KiB) and the noise; one thread at a
// time.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/Voice.h"

namespace audio {

class VoiceWriter {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kLoopSamples = 10 * kRate;
    static constexpr int kTableSize = 16384;

    VoiceWriter();

    // kLoopSamples samples of `voice` at `hz` (tenths of a hertz, 10 to
    // 22000) and `volume` into `out`.
    void Write(const Voice& voice, double hz, int volume, std::int16_t* out);

    // The partials a band-limited waveform has at `hz`: those below 22050 Hz
    // of its series (the odd ones for square and triangle).
    static int PartialsBelowNyquist(Waveform waveform, double hz);

  private:
    void MakeTable(Waveform waveform, int partials);
    void WritePeriodic(const Voice& voice, double hz, double peak, std::int16_t* out);
    void WriteNoise(bool pink, double peak, std::int16_t* out);
    void WriteSweep(double hz, double peak, std::int16_t* out);

    std::vector<float> m_sine;   // one cycle of a sine, kTableSize points
    std::vector<float> m_table;  // one cycle of the waveform, normalised to a peak of 1
    Waveform m_tableWaveform = Waveform::kSine;
    int m_tablePartials = -1;
    std::vector<float> m_noise;  // kLoopSamples, normalised to a peak of 1
    int m_noiseKind = -1;        // 0 white, 1 pink, -1 none yet
};

}  // namespace audio
