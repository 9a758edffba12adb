/*
 * Turns a stream of samples into held notes timed in seconds. Add and Finish both feed m_frames,
 * whose callbacks pass an ended note, if there is one, to Keep, which appends it to m_notes. Add
 * may be called with blocks of differing sizes, then Finish once; the notes are complete only
 * after it.
 */
#include "tools/analyse/HeldNoteList.h"

namespace {

constexpr int kHop = analysis::SoundFrames::kHop;
constexpr double kRate = 44100.0;

}  // namespace

// The plot's framing: each frame's window centred on its own hop, even
// frames estimated; no band spectrum.
HeldNoteList::HeldNoteList(double a4Hz)
    : m_frames(analysis::SoundFrames::kWindow / 2 + kHop / 2, 0, false) {
    m_frames.TuneTo(a4Hz);
}

void HeldNoteList::Add(const short* samples, int count) {
    if (m_finished || count <= 0) {
        return;
    }
    m_samples += count;
    m_frames.Add(samples, count,
                 [this](const analysis::SoundFrames::Frame& frame) { Keep(frame.ended); });
}

void HeldNoteList::Finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Drained before m_frames.Finish(), so that a note ending in the last frames is kept ahead of
    // the one still held at the end.
    m_frames.Drain(m_samples,
                   [this](const analysis::SoundFrames::Frame& frame) { Keep(frame.ended); });
    Keep(m_frames.Finish());
}

void HeldNoteList::Keep(const std::optional<analysis::HeldNoteTracker::Note>& held) {
    if (!held) {
        return;
    }
    Note note;
    note.startS = static_cast<double>(held->startFrame * kHop) / kRate;
    note.lengthS = static_cast<double>((held->endFrame - held->startFrame) * kHop) / kRate;
    note.midi = held->midi;
    note.cents = held->cents;
    m_notes.push_back(note);
}
