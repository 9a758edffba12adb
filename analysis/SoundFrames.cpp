/*
 * Slides a fixed window along the sample stream and turns it into a frame each time enough samples
 * have come. Add, in the header, steps by at most DueIn(), calling Slide, then Analyse once
 * nothing more is due. Spectrum and pitch are both read from that one window, and the tracker
 * follows the pitch.
 */
#include "analysis/SoundFrames.h"

#include "analysis/NoteNames.h"

namespace analysis {

// A phase outside 0..kPitchEvery - 1 would match no remainder, so no frame would be estimated; a
// first step above kWindow would give Slide a negative length to move.
SoundFrames::SoundFrames(int firstSamples, int pitchPhase, bool spectrum)
    : m_first(std::clamp(firstSamples, 1, kWindow)),
      m_phase(std::clamp(pitchPhase, 0, kPitchEvery - 1)),
      m_withSpectrum(spectrum),
      m_window(kWindow, 0) {}

std::size_t SoundFrames::Bytes() {
    return kWindow * sizeof(short) + BandSpectrum::Bytes() + HeldNoteTracker::Bytes();
}

void SoundFrames::Clear() {
    std::fill(m_window.begin(), m_window.end(), short{0});
    m_pending = 0;
    m_next = 0;
    m_tracker.Reset();
}

void SoundFrames::TuneTo(double a4Hz) {
    if (a4Hz != m_a4Hz) {
        m_a4Hz = std::clamp(a4Hz, kLowestA4Hz, kHighestA4Hz);
        m_tracker.Reset();
    }
}

void SoundFrames::Slide(const short* samples, int n) {
    // The ranges overlap, hence memmove: a hop of 1024 shifts the newest 3072 samples to the
    // front.
    std::memmove(m_window.data(), m_window.data() + n,
                 static_cast<std::size_t>(kWindow - n) * sizeof(short));
    short* end = m_window.data() + kWindow - n;
    if (samples != nullptr) {
        std::memcpy(end, samples, static_cast<std::size_t>(n) * sizeof(short));
    } else {
        std::memset(end, 0, static_cast<std::size_t>(n) * sizeof(short));
    }
    m_pending += n;
}

SoundFrames::Frame SoundFrames::Analyse() {
    Frame frame;
    frame.index = m_next;
    frame.window = m_window.data();
    if (m_withSpectrum) {
        m_spectrum.Analyse(m_window.data(), m_bands);
        frame.bands = &m_bands;
    }
    if (Estimated(m_next)) {
        frame.estimated = true;
        const PitchEstimator::Pitch pitch =
            m_pitch.EstimateAbove(m_window.data(), kWindow, kPitchGateDb);
        frame.voiced = pitch.hz && *pitch.hz > 0;
        frame.midi = frame.voiced ? MidiOfHz(*pitch.hz, m_a4Hz) : 0.0;
        frame.ended = m_tracker.Take(m_next, frame.voiced, frame.midi);
    }
    m_pending = 0;
    ++m_next;
    return frame;
}

}  // namespace analysis
