/*
 * Turns a stream of samples into ring-stored columns of band levels and pitch, and into a list of
 * finished notes. Add slides the samples into one window and calls AnalyseColumn at each full hop;
 * that writes the column's levels and pitch, feeds the note tracker, and drops notes that have
 * left the ring. A note reaches the list through KeepNote, when the tracker hands it over during
 * analysis or at a Pause. The column count m_total gives both the ring position and the oldest
 * column kept, so it advances only once the column is stored.
 */
#include "analysis/SpectrogramHistory.h"

#include "analysis/NoteNames.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace analysis {

SpectrogramHistory::SpectrogramHistory(double seconds)
    : m_capacity(static_cast<int>(
          std::ceil(std::clamp(seconds, kLeastSeconds, kMostSeconds) * kSampleRate / kHop))),
      m_bands(static_cast<std::size_t>(m_capacity) * kBands, 0),
      m_midi(static_cast<std::size_t>(m_capacity), std::numeric_limits<float>::quiet_NaN()),
      m_window(kWindow, 0) {
    // A held note is at least kMinNoteFrames columns long and notes do not
    // overlap: no more of them in the ring than this.
    m_notes.reserve(static_cast<std::size_t>(m_capacity / HeldNoteTracker::kMinNoteFrames + 2));
}

SpectrogramHistory::~SpectrogramHistory() = default;

// Counts capacities, not sizes, so room reserved for notes is included before any note exists.
std::size_t SpectrogramHistory::Bytes() const {
    return sizeof *this + m_bands.capacity() + m_midi.capacity() * sizeof(float) +
           m_window.capacity() * sizeof(short) + m_notes.capacity() * sizeof(Note) +
           BandSpectrum::Bytes() + HeldNoteTracker::Bytes();
}

void SpectrogramHistory::Add(const short* samples, int count) {
    while (count > 0 && samples != nullptr) {
        // Never steps past a hop boundary: 1500 samples arriving with none pending go in as 1024,
        // which completes a column, then 476 left pending.
        const int n = std::min(kHop - m_pending, count);
        // The two ranges overlap, hence memmove.
        std::memmove(m_window.data(), m_window.data() + n,
                     static_cast<std::size_t>(kWindow - n) * sizeof(short));
        std::memcpy(m_window.data() + kWindow - n, samples,
                    static_cast<std::size_t>(n) * sizeof(short));
        samples += n;
        count -= n;
        m_pending += n;
        if (m_pending == kHop) {
            AnalyseColumn();
            m_pending = 0;
        }
    }
}

void SpectrogramHistory::Pause() {
    KeepNote(m_tracker.Finish());
}

void SpectrogramHistory::Clear() {
    std::fill(m_bands.begin(), m_bands.end(), uint8_t{0});
    std::fill(m_midi.begin(), m_midi.end(), std::numeric_limits<float>::quiet_NaN());
    std::fill(m_window.begin(), m_window.end(), short{0});
    m_pending = 0;
    m_total = 0;
    // The tracker's frames are column numbers, which restart at 0 here.
    m_tracker.Reset();
    m_notes.clear();
}

void SpectrogramHistory::AnalyseColumn() {
    const long long column = m_total;
    m_spectrum.Analyse(m_window.data(), m_column);
    const std::size_t at = Ring(column);
    for (int band = 0; band < kBands; ++band) {
        m_bands[static_cast<std::size_t>(band) * static_cast<std::size_t>(m_capacity) + at] =
            m_column[static_cast<std::size_t>(band)];
    }
    // Stored even when no pitch is estimated, to overwrite the column a lap earlier: with an odd
    // capacity such as 431 (10 s), that one had the opposite parity and may hold a pitch.
    float midi = std::numeric_limits<float>::quiet_NaN();
    if (Estimated(column)) {
        const PitchEstimator::Pitch pitch =
            m_pitch.EstimateAbove(m_window.data(), kWindow, kPitchGateDb);
        const bool voiced = pitch.hz && *pitch.hz > 0;
        const double m = voiced ? MidiOfHz(*pitch.hz) : 0.0;
        if (voiced) {
            midi = static_cast<float>(m);
        }
        KeepNote(m_tracker.Take(column, voiced, m));
    }
    m_midi[at] = midi;
    ++m_total;
    // Notes that have scrolled out of the history are forgotten.
    const long long oldest = Oldest();
    // Notes are in time order, so the expired ones form a prefix. With capacity 431 and 432
    // columns analysed, the oldest is 1: a note ending at 1 goes, one ending at 2 stays.
    const auto gone = std::find_if(m_notes.begin(), m_notes.end(),
                                   [oldest](const Note& n) { return n.end > oldest; });
    m_notes.erase(m_notes.begin(), gone);
}

void SpectrogramHistory::KeepNote(const std::optional<HeldNoteTracker::Note>& held) {
    if (!held) {
        return;
    }
    if (m_notes.size() == m_notes.capacity()) {
        m_notes.erase(m_notes.begin());  // cannot happen (see the constructor); never reallocate
    }
    m_notes.push_back(Note{held->startFrame, held->endFrame, held->midi, held->cents});
}

std::optional<SpectrogramHistory::Note> SpectrogramHistory::Holding() const {
    const std::optional<HeldNoteTracker::Note> held = m_tracker.Current();
    if (!held) {
        return std::nullopt;
    }
    return Note{held->startFrame, held->endFrame, held->midi, held->cents};
}

}  // namespace analysis
