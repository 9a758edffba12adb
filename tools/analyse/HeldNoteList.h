// HeldNoteList — the notes a recording holds, as the plot labels them and
// the window's spectrogram names them (analysis::HeldNoteTracker over the
// analyser's pitch, framed as RecordingPlot frames a recording, every
// held note kept however short the plot's slots), for a script to read:
// tonescribe-analyse --held-notes and --summary.
//
// The samples are 44100 Hz signed 16-bit, as AudioFileReader gives them.
// Memory grows by one Note a note held; nothing else grows with the length.
// Not thread-safe (FFTW plans, the pitch estimator); one object per thread.
#pragma once

#include <vector>

#include "analysis/NoteNames.h"
#include "analysis/SoundFrames.h"

class HeldNoteList {
  public:
    struct Note {
        double startS = 0.0;   // where it starts, seconds from the first sample
        double lengthS = 0.0;  // how long it is held
        int midi = 0;          // 69 is A4
        double cents = 0.0;    // median distance from the note, -60..+60
    };

    // Notes numbered from A4 = `a4Hz`.
    explicit HeldNoteList(double a4Hz = analysis::kConcertA4Hz);

    // Takes the next `count` samples; nothing after Finish.
    void Add(const short* samples, int count);
    // Lets the last frames fall due and ends the note being held. Once.
    void Finish();
    const std::vector<Note>& Notes() const { return m_notes; }

  private:
    void Keep(const std::optional<analysis::HeldNoteTracker::Note>& held);

    analysis::SoundFrames m_frames;
    long long m_samples = 0;
    bool m_finished = false;
    std::vector<Note> m_notes;
};
