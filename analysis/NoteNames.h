// NoteNames — where a frequency lies among the equal-tempered notes (A4 =
// 440 Hz, MIDI 69), and how a note is written: "C4", "F#2", "B-1". One
// function for every caller, right for every MIDI number (negative ones too:
// MIDI -1 is "B-2", MIDI 0 "C-1").
//
// Plain C++; any thread.
#pragma once

#include <string>

namespace analysis {

struct NearestNote {
    long midi = 69;      // the note nearest the frequency
    double cents = 0.0;  // how far the frequency lies from it, -50 to +50
};

// For a positive, finite frequency in Hz (anything else is no note: the
// caller asks only of a pitch it has).
NearestNote NoteNearest(double hz);
// "C4" for 60: the sharp names, the octave as MIDI writes it (60 is C4).
std::string NoteName(long midi);
// The fractional MIDI number of a positive frequency in Hz (69 at 440 Hz),
// and back: the semitone scale the pictures draw pitches on.
double MidiOfHz(double hz);
double HzOfMidi(double midi);
// A held note as the pictures label it: "A4 +3¢", "C4 -12¢", "G4 ±0¢"
// (UTF-8), its cents rounded to whole ones.
std::string NoteWithCents(long midi, double cents);

}  // namespace analysis
