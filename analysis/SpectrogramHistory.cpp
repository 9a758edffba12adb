/*
 * Keeps the newest columns of a sample stream in a ring, with the held notes that still reach into
 * them. Samples pass through m_frames, which hands each frame due to KeepColumn; that stores
 * levels and pitch and passes an ended note to KeepNote. m_total rises in step with the framer's
 * own index and both restart in Clear, so the tracker's frame numbers serve as column numbers.
 */
#include "analysis/SpectrogramHistory.h"

#include <algorithm>
#include <limits>

namespace analysis {

// Rounds up to whole columns: 2 s is 88200 samples, or 86.1 hops, so 87 columns.
SpectrogramHistory::SpectrogramHistory(double seconds)
    : m_capacity(static_cast<int>(
          std::ceil(std::clamp(seconds, kLeastSeconds, kMostSeconds) * kSampleRate / kHop))),
      m_bands(static_cast<std::size_t>(m_capacity) * kBands, 0),
      m_midi(static_cast<std::size_t>(m_capacity), std::numeric_limits<float>::quiet_NaN()) {
    // A held note is at least kMinNoteFrames columns long and notes do not
    // overlap: no more of them in the ring than this.
    m_notes.reserve(static_cast<std::size_t>(m_capacity / HeldNoteTracker::kMinNoteFrames + 2));
}

SpectrogramHistory::~SpectrogramHistory() = default;

std::size_t SpectrogramHistory::Bytes() const {
    return sizeof *this + m_bands.capacity() + m_midi.capacity() * sizeof(float) +
           m_notes.capacity() * sizeof(Note) + SoundFrames::Bytes();
}

// Null is dropped here because SoundFrames::Add would take it as zeros and add silent columns.
void SpectrogramHistory::Add(const short* samples, int count) {
    if (samples != nullptr) {
        m_frames.Add(samples, count, [this](const SoundFrames::Frame& f) { KeepColumn(f); });
    }
}

void SpectrogramHistory::Pause() {
    KeepNote(m_frames.Finish());
}

void SpectrogramHistory::Clear() {
    std::fill(m_bands.begin(), m_bands.end(), uint8_t{0});
    std::fill(m_midi.begin(), m_midi.end(), std::numeric_limits<float>::quiet_NaN());
    m_total = 0;
    m_frames.Clear();
    m_notes.clear();
}

void SpectrogramHistory::KeepColumn(const SoundFrames::Frame& frame) {
    const long long column = m_total;
    const std::size_t at = Ring(column);
    for (int band = 0; band < kBands; ++band) {
        m_bands[static_cast<std::size_t>(band) * static_cast<std::size_t>(m_capacity) + at] =
            (*frame.bands)[static_cast<std::size_t>(band)];
    }
    // NaN also fills the columns not estimated; Estimated() tells the two apart.
    m_midi[at] =
        frame.voiced ? static_cast<float>(frame.midi) : std::numeric_limits<float>::quiet_NaN();
    KeepNote(frame.ended);
    ++m_total;
    // Notes that have scrolled out of the history are forgotten.
    const long long oldest = Oldest();
    // Notes lie in order of their end, which is exclusive: with 87 columns kept of 100, the oldest
    // is 13, so a note ending at 13 goes and one ending at 14 stays.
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
    const std::optional<HeldNoteTracker::Note> held = m_frames.Holding();
    if (!held) {
        return std::nullopt;
    }
    return Note{held->startFrame, held->endFrame, held->midi, held->cents};
}

}  // namespace analysis
